#include "core/number_text.h"

#include "core/failure.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace calc {

namespace {

// Blanks and the invisible marks some locales put around numbers and currency symbols.
bool isSpaceLike(QChar c)
{
    return c.isSpace() || c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C)
        || c == QChar(0x202F) || c == QChar(0x00A0) || c == QChar(0x2066) || c == QChar(0x2067)
        || c == QChar(0x2068) || c == QChar(0x2069) || c == QChar(0x202A) || c == QChar(0x202B)
        || c == QChar(0x202C);
}

// Digits as (sign, mantissa digits, decimal exponent) from the 15-significant-digit form of x.
struct Decimal {
    bool negative = false;
    std::string digits; // 15 digits, first nonzero (or "0" for zero)
    int exponent = 0;   // value = 0.d1d2... * 10^(exponent+1), i.e. d1 is at 10^exponent
};

// strtod in the C locale: QCoreApplication sets the C library's locale from the environment,
// where the decimal point may be a comma.
double toDoubleC(const std::string& s)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(s.c_str(), nullptr, c);
}

Decimal decimal15(double x)
{
    Decimal d;
    if (x == 0.0) {
        d.digits = "0";
        return d;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", x);
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    if (*p == 'e')
        d.exponent = std::atoi(p + 1);
    return d;
}

// The 15-digit form of a number the locale's texts write. The largest doubles (from
// 1.797693134862315E308 up) round to 15 digits beyond the range of a double, a text nothing
// could read back; they take the largest 15-digit number within it.
Decimal readableDecimal15(double x)
{
    Decimal d = decimal15(x);
    if (d.exponent == 308 && d.digits > "179769313486231")
        d.digits = "179769313486231";
    return d;
}

// The digits of a 15-digit form either side of the decimal point: the whole part ("0" below 1)
// and the digits after the point (none for a whole number).
std::pair<std::string, std::string> placeDigits(const std::string& digits, int exponent)
{
    if (exponent < 0)
        return {"0", std::string(size_t(-exponent - 1), '0') + digits};
    std::string all = digits;
    if (int(all.size()) < exponent + 1)
        all.append(size_t(exponent + 1 - int(all.size())), '0');
    return {all.substr(0, size_t(exponent + 1)), all.substr(size_t(exponent + 1))};
}

// The one writer of the shortest texts: the 15 digits without trailing zeros, `point` as the
// decimal point, exponent form (1E+16, 1.5E-07, at least two exponent digits) from 1E15 up and
// below 1E-4; below 1 a "0" before the point when `leadingZero`, else the point first (".5").
QString significantText(const Decimal& d, const QString& point, bool leadingZero)
{
    if (d.digits == "0")
        return QStringLiteral("0");
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    QString out = d.negative ? QStringLiteral("-") : QString();
    if (d.exponent >= 15 || d.exponent < -4) {
        out += QChar(digits[0]);
        if (digits.size() > 1)
            out += point + QString::fromStdString(digits.substr(1));
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        out += QString::fromLatin1(e);
        return out;
    }
    const auto [whole, fraction] = placeDigits(digits, d.exponent);
    if (d.exponent >= 0 || leadingZero)
        out += QString::fromStdString(whole);
    if (!fraction.empty())
        out += point + QString::fromStdString(fraction);
    return out;
}

} // namespace

namespace {

// The invisible format characters a box does not show: direction marks and embeddings, zero-width
// spaces and joiners, the byte order mark, the soft hyphen.
bool isInvisible(char32_t c)
{
    return c >= 0x80 && QChar::category(c) == QChar::Other_Format;
}

// A text as code points, without the invisible format characters.
std::u32string codePoints(QStringView s)
{
    std::u32string out;
    out.reserve(size_t(s.size()));
    for (char32_t c : s.toUcs4())
        if (!isInvisible(c))
            out.push_back(c);
    return out;
}

bool isBlankPoint(char32_t c)
{
    return c < 0x10000 ? isSpaceLike(QChar(char16_t(c))) : false;
}

// The value of a decimal digit of any script, or -1. Superscripts and other number signs that
// carry a digit value are not digits.
int digitOf(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return int(c - U'0');
    if (c < 0x80 || QChar::category(c) != QChar::Number_DecimalDigit)
        return -1;
    return QChar::digitValue(c);
}

void trimPoints(std::u32string& t)
{
    size_t a = 0, b = t.size();
    while (a < b && isBlankPoint(t[a]))
        ++a;
    while (b > a && isBlankPoint(t[b - 1]))
        --b;
    t = t.substr(a, b - a);
}

bool peelFront(std::u32string& t, const std::u32string& piece)
{
    if (piece.empty() || t.size() < piece.size() || t.compare(0, piece.size(), piece) != 0)
        return false;
    t.erase(0, piece.size());
    return true;
}

bool peelBack(std::u32string& t, const std::u32string& piece)
{
    if (piece.empty() || t.size() < piece.size()
        || t.compare(t.size() - piece.size(), piece.size(), piece) != 0)
        return false;
    t.erase(t.size() - piece.size());
    return true;
}

bool startsWith(const std::u32string& t, size_t at, const std::u32string& piece)
{
    return !piece.empty() && at <= t.size() && t.size() - at >= piece.size()
        && t.compare(at, piece.size(), piece) == 0;
}

// How a locale writes numbers, as far as reading them needs.
struct NumberForm {
    std::u32string dec, grp, expo;
    std::vector<std::u32string> minus, plus, symbols;
    bool blankGroup = false;      // the group separator is a blank: any blank separates groups
    bool apostropheGroup = false; // the group separator is ’: a typed ' does too
    int primary = 0;              // digits in the last group before the decimal separator; 0: none
    int secondary = 0;            // digits in the groups before that
    std::vector<std::vector<int>> written; // runs the locale writes for 1 to 18 digits
    int firstMax = 0;             // the longest first group the locale writes
    bool trailingSign = false;    // the locale writes a negative sign after the digits
    int currencyDecimals = 0;     // the decimals of the locale's currency amounts
    std::u32string extra;         // characters of signs, symbols and separators (for scanning)
};

// The digit runs between group separators in a text, left to right.
std::vector<int> digitRuns(const std::u32string& t, const std::u32string& grp)
{
    std::vector<int> runs;
    int run = 0;
    for (size_t i = 0; i < t.size();) {
        if (digitOf(t[i]) >= 0) {
            ++run;
            ++i;
        } else if (startsWith(t, i, grp)) {
            runs.push_back(run);
            run = 0;
            i += grp.size();
        } else {
            ++i;
        }
    }
    runs.push_back(run);
    return runs;
}

// Group sizes as the locale writes a long whole number, and the exact runs it writes for whole
// numbers of every length a 64-bit number has (some locales leave four digits in the first group).
void groupSizes(const QLocale& loc, NumberForm& f)
{
    const std::vector<int> runs = digitRuns(codePoints(loc.toString(qlonglong(1234567890123456789LL))), f.grp);
    if (runs.size() < 2)
        return;
    f.primary = runs.back();
    f.secondary = runs.size() >= 3 ? runs[runs.size() - 2] : f.primary;
    qlonglong n = 1;
    for (int digits = 1; digits <= 18; ++digits, n = n * 10 + (digits % 10)) {
        std::vector<int> written = digitRuns(codePoints(loc.toString(n)), f.grp);
        if (written.size() > 1)
            f.firstMax = std::max(f.firstMax, written.front());
        f.written.push_back(written.size() > 1 ? written : std::vector<int>{});
    }
}

NumberForm makeForm(const QLocale& loc)
{
    NumberForm f;
    f.dec = codePoints(loc.decimalPoint());
    f.grp = codePoints(loc.groupSeparator());
    f.expo = codePoints(loc.exponential());
    f.blankGroup = f.grp.size() == 1 && isBlankPoint(f.grp[0]);
    f.apostropheGroup = f.grp == U"\u2019";
    // The locale's own symbols, and "$", which some windows write before their amounts in every
    // locale.
    for (const QString& sym : {loc.currencySymbol(QLocale::CurrencySymbol),
                               loc.currencySymbol(QLocale::CurrencyIsoCode), QString(u'\u00A4'),
                               QStringLiteral("$")}) {
        std::u32string p = codePoints(sym);
        trimPoints(p);
        if (!p.empty())
            f.symbols.push_back(p);
    }
    f.minus = {codePoints(loc.negativeSign()), U"-", U"\u2212"};
    f.plus = {codePoints(loc.positiveSign()), U"+"};
    groupSizes(loc, f);
    // The locale's default currency precision shows in the form of 1.
    const QString one = loc.toCurrencyString(1.0);
    const QString point = loc.decimalPoint();
    const qsizetype at = one.indexOf(point);
    if (at >= 0)
        for (qsizetype i = at + point.size(); i < one.size() && one[i].isDigit(); ++i)
            ++f.currencyDecimals;
    // A sign after the digits, where the locale writes one there.
    for (const QString& neg : {loc.toString(-1.0), loc.toCurrencyString(-1.0)}) {
        std::u32string t = codePoints(neg);
        trimPoints(t);
        size_t last = t.size();
        while (last > 0 && digitOf(t[last - 1]) < 0)
            --last;
        const std::u32string tail = t.substr(last);
        for (const auto& m : f.minus)
            if (!m.empty() && tail.find(m) != std::u32string::npos)
                f.trailingSign = true;
    }
    auto add = [&f](const std::u32string& s) { f.extra += s; };
    add(f.dec);
    add(f.grp);
    add(f.expo);
    for (const auto& m : f.minus)
        add(m);
    for (const auto& p : f.plus)
        add(p);
    for (const auto& s : f.symbols)
        add(s);
    add(U"().,'\u2019Ee");
    return f;
}

const NumberForm& formOf(const QLocale& loc)
{
    // Most calls ask for the locale of the call before.
    static QLocale lastLocale(QLocale::C);
    static const NumberForm* last = nullptr;
    if (last && loc == lastLocale)
        return *last;
    static QHash<QString, NumberForm> cache;
    const QString key = QString::number(int(loc.language())) + u'_' + QString::number(int(loc.script()))
        + u'_' + QString::number(int(loc.territory()));
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, makeForm(loc));
    lastLocale = loc;
    last = &*it;
    return *it;
}

// The length of a group separator at t[i], or 0.
size_t groupAt(const std::u32string& t, size_t i, const NumberForm& f)
{
    if (i >= t.size() || f.primary == 0)
        return 0;
    if (f.blankGroup && isBlankPoint(t[i]))
        return 1;
    if (f.apostropheGroup && t[i] == U'\'')
        return 1;
    return startsWith(t, i, f.grp) ? f.grp.size() : 0;
}

// Digit groups as the locale places them: the first group 1 to `secondary` digits, the middle
// ones `secondary`, the last one before the decimal separator `primary`.
bool groupedRight(const std::vector<int>& runs, const NumberForm& f)
{
    int digits = 0;
    for (int r : runs)
        digits += r;
    if (digits >= 1 && size_t(digits) <= f.written.size() && f.written[size_t(digits) - 1] == runs)
        return true;
    const size_t k = runs.size() - 1;
    if (runs.back() != f.primary)
        return false;
    if (runs.front() < 1 || runs.front() > std::max(f.secondary, f.firstMax))
        return false;
    for (size_t j = 1; j < k; ++j)
        if (runs[j] != f.secondary)
            return false;
    return true;
}

// The number in t (signs, symbols and blanks already taken off): digits grouped as the locale
// places them, the locale's decimal separator, an exponent part. Nothing else may follow.
std::optional<std::string> readDigits(const std::u32string& t, const NumberForm& f)
{
    std::string c;
    c.reserve(t.size() + 2);
    size_t i = 0;
    std::vector<int> runs;
    int run = 0;
    bool grouped = false;
    while (i < t.size()) {
        const int d = digitOf(t[i]);
        if (d >= 0) {
            c.push_back(char('0' + d));
            ++run;
            ++i;
            continue;
        }
        const size_t g = run > 0 ? groupAt(t, i, f) : 0;
        if (g == 0 || startsWith(t, i, f.dec))
            break;
        runs.push_back(run);
        run = 0;
        grouped = true;
        i += g;
    }
    if (grouped) {
        runs.push_back(run);
        // No grouped number starts with a 0: "0.375" in German is no 375.
        if (c[0] == '0' || !groupedRight(runs, f))
            return std::nullopt;
    }
    bool digits = !c.empty();
    if (startsWith(t, i, f.dec)) {
        c.push_back('.');
        i += f.dec.size();
        while (i < t.size() && digitOf(t[i]) >= 0) {
            c.push_back(char('0' + digitOf(t[i])));
            digits = true;
            ++i;
        }
    }
    if (!digits)
        return std::nullopt;
    if (i < t.size()) {
        const bool latinE = t[i] == U'E' || t[i] == U'e';
        if (!latinE && !startsWith(t, i, f.expo))
            return std::nullopt;
        i += latinE ? 1 : f.expo.size();
        c.push_back('e');
        if (i < t.size() && (t[i] == U'+' || t[i] == U'-' || t[i] == 0x2212)) {
            c.push_back(t[i] == U'+' ? '+' : '-');
            ++i;
        } else if (startsWith(t, i, f.minus[0])) {
            c.push_back('-');
            i += f.minus[0].size();
        }
        bool expDigits = false;
        while (i < t.size() && digitOf(t[i]) >= 0) {
            if (c.size() < 400)
                c.push_back(char('0' + digitOf(t[i])));
            expDigits = true;
            ++i;
        }
        if (!expDigits || i < t.size())
            return std::nullopt;
    }
    return c;
}

// A whole text as a number in the locale's form: the sign, the currency symbol and the
// accounting parentheses on either end, in whatever order the locale writes them. The value
// may be infinite (beyond a double). `trailingSign`: a sign may follow the digits.
std::optional<std::string> readLocale(std::u32string t, const NumberForm& f, bool trailingSign)
{
    trimPoints(t);
    bool negative = false, hadSign = false, hadSymbol = false, hadParens = false;
    for (bool changed = true; changed && !t.empty();) {
        changed = false;
        trimPoints(t);
        if (!hadParens && t.size() > 2 && t.front() == U'(' && t.back() == U')') {
            t = t.substr(1, t.size() - 2);
            hadParens = changed = true;
            negative = !negative;
            continue;
        }
        if (!hadSymbol)
            for (const auto& sym : f.symbols)
                if (peelFront(t, sym) || peelBack(t, sym)) {
                    hadSymbol = changed = true;
                    break;
                }
        if (changed)
            continue;
        if (!hadSign) {
            for (const auto& m : f.minus)
                if (peelFront(t, m) || (trailingSign && peelBack(t, m))) {
                    hadSign = changed = true;
                    negative = !negative;
                    break;
                }
            if (!changed)
                for (const auto& p : f.plus)
                    if (peelFront(t, p) || (trailingSign && peelBack(t, p))) {
                        hadSign = changed = true;
                        break;
                    }
        }
    }
    trimPoints(t);
    if (t.empty())
        return std::nullopt;
    std::optional<std::string> v = readDigits(t, f);
    if (v && negative)
        v->insert(v->begin(), '-');
    return v;
}

// The leading number read as before locales mattered: blanks, a sign, digits (blanks between
// them ignored), at most one "." and an exponent part. `used`: code points consumed, 0 when
// there is no number.
std::string readPlain(const std::u32string& text, size_t& used)
{
    std::string s;
    size_t i = 0;
    const size_t n = text.size();
    auto blank = [&](size_t k) {
        const char32_t c = text[k];
        return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
    };
    auto skip = [&] {
        while (i < n && blank(i))
            ++i;
    };
    used = 0;
    skip();
    if (i < n && (text[i] == U'+' || text[i] == U'-')) {
        if (text[i] == U'-')
            s.push_back('-');
        ++i;
    }
    bool digits = false, point = false;
    size_t end = i;
    for (;; ++i) {
        skip();
        if (i >= n)
            break;
        const char32_t c = text[i];
        if (c >= U'0' && c <= U'9') {
            s.push_back(char(c));
            digits = true;
            end = i + 1;
        } else if (c == U'.' && !point) {
            s.push_back('.');
            point = true;
            end = i + 1;
        } else {
            break;
        }
    }
    if (!digits)
        return std::string();
    // Exponent part: E or e (or D/d), optional sign, at least one digit.
    if (i < n && (text[i] == U'E' || text[i] == U'e' || text[i] == U'D' || text[i] == U'd')) {
        size_t j = i + 1;
        std::string e = "e";
        while (j < n && blank(j))
            ++j;
        if (j < n && (text[j] == U'+' || text[j] == U'-')) {
            e.push_back(char(text[j]));
            ++j;
        }
        bool expDigits = false;
        for (;; ++j) {
            while (j < n && blank(j))
                ++j;
            if (j >= n || !(text[j] >= U'0' && text[j] <= U'9'))
                break;
            if (e.size() < 12)
                e.push_back(char(text[j]));
            expDigits = true;
            end = j + 1;
        }
        if (expDigits)
            s += e;
    }
    used = end;
    return s;
}

double clampToDouble(double v)
{
    if (std::isinf(v))
        return v < 0 ? -DBL_MAX : DBL_MAX;
    return v;
}

// The leading number of a text (without its invisible characters, at most longestEntry of them)
// as exact C text, and how many of its code points it took; an empty text and 0 for none.
struct Leading {
    std::string number;
    size_t used = 0;
};

Leading leadingNumber(const std::u32string& all, const NumberForm& f)
{
    size_t plainUsed = 0;
    const std::string plain = readPlain(all, plainUsed);
    // A plain number and nothing else ("32749", "-8.5", "2E-05") reads the same in the locale's
    // form, unless its "." is the locale's group separator ("1.500" in German).
    size_t end = all.size();
    while (end > 0 && isBlankPoint(all[end - 1]))
        --end;
    if (!plain.empty() && plainUsed >= end
        && (f.dec == U"." || plain.find('.') == std::string::npos))
        return {plain, plainUsed};

    // The locale's reading: the longest leading piece of the text that is a number in the
    // locale's form, ending where no digit run is cut. It stands unless the plain reading (a
    // "." as the decimal point) takes in more of the text.
    size_t span = 0;
    while (span < all.size()) {
        const char32_t c = all[span];
        if (digitOf(c) >= 0 || isBlankPoint(c) || f.extra.find(c) != std::u32string::npos)
            ++span;
        else
            break;
    }
    for (size_t len = span; len > 0 && len >= plainUsed; --len) {
        if (len < all.size() && digitOf(all[len]) >= 0 && digitOf(all[len - 1]) >= 0)
            continue;
        if (const auto v = readLocale(all.substr(0, len), f, f.trailingSign))
            return {*v, len};
    }
    return {plain, plain.empty() ? 0 : plainUsed};
}

// The visible code points of a text, without blanks at either end.
std::u32string visiblePoints(const QString& text)
{
    std::u32string all = codePoints(text);
    trimPoints(all);
    return all;
}

// A grouping or decimal mark of any locale, or of this one, between digits.
bool isMark(char32_t c, const NumberForm& f)
{
    return c == U'.' || c == U',' || c == U'\'' || c == 0x2019 || c == 0x066B || c == 0x066C
        || (f.grp.size() == 1 && c == f.grp[0]) || (f.dec.size() == 1 && c == f.dec[0])
        || (f.blankGroup && isBlankPoint(c));
}

// Digits in runs between marks, and nothing else but a sign, parentheses and currency symbols
// at its ends: a number grouped otherwise than the locale groups ("1,00,0003", "1.000.003" in
// English), which neither reading took whole.
bool looksGrouped(std::u32string t, const NumberForm& f)
{
    for (bool changed = true; changed && !t.empty();) {
        changed = false;
        trimPoints(t);
        if (!t.empty() && (t.front() == U'(' || t.front() == U'+' || t.front() == U'-' || t.front() == 0x2212)) {
            t.erase(0, 1);
            changed = true;
        }
        if (!t.empty() && t.back() == U')') {
            t.pop_back();
            changed = true;
        }
        for (const auto& sym : f.symbols)
            changed = peelFront(t, sym) || peelBack(t, sym) || changed;
        for (const auto& m : f.minus)
            changed = peelFront(t, m) || peelBack(t, m) || changed;
    }
    bool mark = false;
    for (size_t i = 0; i < t.size(); ++i) {
        if (digitOf(t[i]) >= 0)
            continue;
        if (i == 0 || i + 1 >= t.size() || !isMark(t[i], f) || digitOf(t[i - 1]) < 0 || digitOf(t[i + 1]) < 0)
            return false;
        mark = true;
    }
    return mark;
}

[[noreturn]] void refuse(EntryRefusal why)
{
    throw RefusedEntry(why);
}

} // namespace

RefusedEntry::RefusedEntry(EntryRefusal why) : CalcError(TypeMismatch), why_(why) {}

QString parseValueText(const QString& text)
{
    std::u32string all = visiblePoints(text);
    if (all.size() > size_t(longestEntry))
        all.resize(size_t(longestEntry));
    const Leading read = leadingNumber(all, formOf(QLocale()));
    return read.number.empty() ? QStringLiteral("0") : QString::fromStdString(read.number);
}

QString checkedValueText(const QString& text)
{
    const std::u32string all = visiblePoints(text);
    if (all.size() > size_t(longestEntry))
        refuse(EntryRefusal::TooLong);
    const NumberForm& f = formOf(QLocale());
    const Leading read = leadingNumber(all, f);
    // A number read up to a mark with a digit after it was cut short there.
    const size_t at = read.used;
    if (!read.number.empty() && at + 1 < all.size() && isMark(all[at], f) && digitOf(all[at + 1]) >= 0)
        refuse(EntryRefusal::BadlyGrouped);
    return read.number.empty() ? QStringLiteral("0") : QString::fromStdString(read.number);
}

double checkedValue(const QString& text)
{
    const double v = toDoubleC(checkedValueText(text).toStdString());
    if (std::isinf(v))
        raise(Overflow);
    return v;
}

double parseValue(const QString& text)
{
    return clampToDouble(toDoubleC(parseValueText(text).toStdString()));
}

double parsePlainValue(const QString& text)
{
    std::u32string all;
    for (char32_t c : QStringView(text).toUcs4())
        all.push_back(c);
    size_t used = 0;
    const std::string plain = readPlain(all, used);
    return plain.empty() ? 0.0 : clampToDouble(toDoubleC(plain));
}

double parseStrict(const QString& text)
{
    const NumberForm& f = formOf(QLocale());
    const auto c = readLocale(codePoints(text), f, true);
    if (!c)
        raise(TypeMismatch);
    const double v = toDoubleC(*c);
    if (std::isinf(v))
        raise(Overflow);
    return v;
}

QString parseEntryText(const QString& text)
{
    const std::u32string visible = visiblePoints(text);
    if (visible.size() > size_t(longestEntry))
        refuse(EntryRefusal::TooLong);
    const NumberForm& f = formOf(QLocale());
    if (const auto c = readLocale(visible, f, true))
        return QString::fromStdString(*c);
    static const QRegularExpression plain(
        QStringLiteral(R"(^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\s*$)"));
    QString c = QString::fromUcs4(visible.data(), qsizetype(visible.size()));
    if (!plain.match(c).hasMatch()) {
        if (looksGrouped(visible, f))
            refuse(EntryRefusal::BadlyGrouped);
        raise(TypeMismatch);
    }
    if (c.startsWith(u'+'))
        c.remove(0, 1);
    return c;
}

double parseEntry(const QString& text)
{
    const double v = toDoubleC(parseEntryText(text).toStdString());
    if (std::isinf(v))
        raise(Overflow);
    return v;
}

QString roundDecimalText(double x, int decimals)
{
    if (!std::isfinite(x))
        return std::isnan(x) ? QStringLiteral("nan") : (x < 0 ? QStringLiteral("-inf") : QStringLiteral("inf"));
    Decimal d = readableDecimal15(x);
    // Integer digits and fraction digits of the 15-digit value.
    auto [intPart, frac] = placeDigits(d.digits, d.exponent);
    // Round half away from zero at `decimals` places.
    if (int(frac.size()) > decimals) {
        const bool up = frac[size_t(decimals)] >= '5';
        frac.resize(size_t(decimals));
        if (up) {
            std::string all = intPart + frac;
            int k = int(all.size()) - 1;
            while (k >= 0 && all[size_t(k)] == '9') {
                all[size_t(k)] = '0';
                --k;
            }
            if (k < 0)
                all.insert(all.begin(), '1');
            else
                ++all[size_t(k)];
            intPart = all.substr(0, all.size() - frac.size());
            frac = all.substr(all.size() - frac.size());
        }
    } else {
        frac.append(size_t(decimals - int(frac.size())), '0');
    }
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
    const bool zero = intPart == "0" && frac.find_first_not_of('0') == std::string::npos;
    std::string out = (d.negative && !zero) ? "-" : "";
    out += intPart;
    if (decimals > 0)
        out += "." + frac;
    return QString::fromStdString(out);
}

namespace {

// `plain` (roundDecimalText's form, "-1234.50") written as the locale writes that number:
// `write` formats a double of the same sign and as many whole digits and decimals, and its
// digits are then replaced by those of `plain`, in order. The locale's grouping, signs, symbols
// and native digits stay; the digits are the 15 significant ones and zeros, never the further
// digits of the double nearest to them.
template <typename Write>
QString inLocaleForm(const QString& plain, Write write)
{
    std::string digits;
    for (QChar c : plain)
        if (c.isDigit())
            digits.push_back(char(c.unicode()));
    const qsizetype point = plain.indexOf(u'.');
    const int whole = int(point < 0 ? plain.size() : point) - (plain.startsWith(u'-') ? 1 : 0);
    // 1 to 1.11...1 times 10^(whole - 1): never rounds to a further whole digit.
    double model = 0.0;
    for (int i = 0; i < whole; ++i)
        model = model * 10.0 + 1.0;
    if (plain.startsWith(u'-'))
        model = -model;
    const std::u32string form = codePoints(write(model));
    std::u32string out;
    size_t next = 0;
    for (char32_t c : form) {
        const int d = digitOf(c);
        if (d < 0) {
            out.push_back(c);
            continue;
        }
        if (next >= digits.size())
            return plain;
        out.push_back(c - char32_t(d) + char32_t(digits[next++] - '0'));
    }
    if (next != digits.size())
        return plain;
    return QString::fromUcs4(out.data(), qsizetype(out.size()));
}

} // namespace

QString formatGrouped(double x, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (!std::isfinite(x))
        return roundDecimalText(x, decimals);
    return inLocaleForm(roundDecimalText(x, decimals),
                        [decimals](double model) { return QLocale().toString(model, 'f', decimals); });
}

QString formatDollars(double x)
{
    return QLatin1Char('$') + formatGrouped(x, 2);
}

QString formatShortest(double x)
{
    if (!std::isfinite(x))
        return roundDecimalText(x, 0);
    return significantText(readableDecimal15(x), QLocale().decimalPoint(), true);
}

double roundShortest(double x)
{
    return parseStrict(formatShortest(x));
}

QString formatPlainShortest(double x)
{
    if (!std::isfinite(x))
        return roundDecimalText(x, 0);
    return significantText(decimal15(x), QStringLiteral("."), false);
}

QString formatCurrency(double x)
{
    const QLocale loc;
    const int n = formOf(loc).currencyDecimals;
    if (!std::isfinite(x))
        return roundDecimalText(x, n);
    return inLocaleForm(roundDecimalText(x, n),
                        [&loc, n](double model) { return loc.toCurrencyString(model, QString(), n); });
}

} // namespace calc
