/*
 * Converts between doubles and text for the calculator. parse_val reads a lenient leading number
 * where "." is always the decimal point. parse_strict reads a whole text in the default locale's
 * format: it peels the sign, currency symbol and parentheses, then rebuilds the rest as C text for
 * strtod_l. Formatting starts from decimal15, the 15-significant-digit scientific form of a
 * double. round_decimal_text rounds that form, and format_grouped and format_currency read its
 * result back and hand it to QLocale. format_shortest lays out the same digits itself.
 */
#include "common/numtext.h"

#include "common/failure.h"

#include <QHash>
#include <QLocale>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <vector>

namespace calc {

namespace {

// Only the four ASCII blanks; parse_val skips them even between digits, so "1 234" reads as 1234.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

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
    // The sign is kept apart so that digits holds digits only; decimal15(-1234.5) gives negative,
    // "123450000000000" and exponent 3.
    bool negative = false;
    std::string digits; // 15 digits, first nonzero (or "0" for zero)
    int exponent = 0;   // value = 0.d1d2... * 10^(exponent+1), i.e. d1 is at 10^exponent
};

// strtod in the C locale: QCoreApplication sets the C library's locale from the environment,
// where the decimal point may be a comma.
double toDoubleC(const std::string& s)
{
    // Built on the first call and reused, so every C-side read sees "." as the decimal point
    // whatever the process locale is.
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
    // "%.14e" writes one digit before the point and 14 after, 15 significant digits rounded by the
    // C library; 0.1 becomes "1.00000000000000e-01", so digits "100000000000000" and exponent -1.
    std::snprintf(buf, sizeof buf, "%.14e", x);
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    // Copies the digits and skips the point, stopping at the exponent mark.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    if (*p == 'e')
        d.exponent = std::atoi(p + 1);
    // The largest doubles (from 1.797693134862315E308 up) round to 15 digits beyond the range of
    // a double, a text nothing could read back; they take the largest 15-digit number within it.
    if (d.exponent == 308 && d.digits > "179769313486231")
        d.digits = "179769313486231";
    return d;
}

} // namespace

double parse_val(const QString& text)
{
    std::string s;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    skip();
    // A sign is taken once, only before the first digit; a "+" adds nothing to the C text.
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            s.push_back('-');
        ++i;
    }
    bool digits = false, point = false;
    for (;; ++i) {
        skip();
        if (i >= n)
            break;
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            s.push_back(char(c.unicode()));
            digits = true;
        } else if (c == u'.' && !point) {
            s.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    // A text with no mantissa digit, such as "-" or ".", reads as 0 even when an exponent follows.
    if (!digits)
        return 0.0;
    // Exponent part: E or e (or D/d), optional sign, at least one digit.
    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        qsizetype j = i + 1;
        std::string e = "e";
        while (j < n && isBlank(text[j]))
            ++j;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            e.push_back(char(text[j].unicode()));
            ++j;
        }
        bool expDigits = false;
        for (;; ++j) {
            while (j < n && isBlank(text[j]))
                ++j;
            if (j >= n || !(text[j] >= u'0' && text[j] <= u'9'))
                break;
            // At most 'e', a sign and ten digits reach strtod; any further digits are still
            // consumed. An exponent that large overflows and is clamped below, or underflows to 0.
            if (e.size() < 12)
                e.push_back(char(text[j].unicode()));
            expDigits = true;
        }
        // An exponent mark with no digits is ignored, so "12E" and "12E+" read as 12.
        if (expDigits)
            s += e;
    }
    double v = toDoubleC(s);
    // Overflow is clamped rather than returned as infinity, so a huge exponent gives ±DBL_MAX.
    if (std::isinf(v))
        v = v < 0 ? -DBL_MAX : DBL_MAX;
    return v;
}

namespace {

bool isBidiMark(char32_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069);
}

// A text as code points, without the invisible direction marks.
std::u32string codePoints(const QString& s)
{
    std::u32string out;
    // Works on UCS-4 so that each character, including any outside the basic plane, is one element
    // to compare.
    for (char32_t c : s.toUcs4())
        if (!isBidiMark(c))
            out.push_back(c);
    return out;
}

bool isBlankPoint(char32_t c)
{
    // QChar holds only basic-plane characters, so anything above counts as not blank.
    return c < 0x10000 ? isSpaceLike(QChar(char16_t(c))) : false;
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
    // An empty piece never matches; a locale with an empty sign or symbol can't peel nothing and
    // loop for ever.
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
    return !piece.empty() && t.size() - at >= piece.size() && t.compare(at, piece.size(), piece) == 0;
}

} // namespace

double parse_strict(const QString& text)
{
    const QLocale loc;
    std::u32string t = codePoints(text);
    trimPoints(t);

    // Peel the sign, the currency symbol and the accounting parentheses off either end, in
    // whatever order the locale writes them.
    std::vector<std::u32string> symbols;
    // The locale's symbol, its ISO code and the generic currency sign are each tried, trimmed, and
    // dropped when empty.
    for (const QString& sym : {loc.currencySymbol(QLocale::CurrencySymbol),
                               loc.currencySymbol(QLocale::CurrencyIsoCode), QString(u'\u00A4')}) {
        std::u32string p = codePoints(sym);
        trimPoints(p);
        if (!p.empty())
            symbols.push_back(p);
    }
    // The locale's minus comes first; the hyphen and U+2212 are accepted in every locale.
    std::vector<std::u32string> minus{codePoints(loc.negativeSign()), U"-", U"\u2212"};
    std::vector<std::u32string> plus{codePoints(loc.positiveSign()), U"+"};
    bool negative = false, hadSign = false, hadSymbol = false, hadParens = false;
    // Each pass removes one thing and starts over; parentheses, a symbol and a sign each go at
    // most once. "($5)" loses the parentheses (negative), then "$", giving -5. Since both the
    // parentheses and a minus flip the sign, "-(5)" gives 5.
    for (bool changed = true; changed && !t.empty();) {
        changed = false;
        trimPoints(t);
        // Needs more than two characters, so "()" alone isn't treated as an empty number.
        if (!hadParens && t.size() > 2 && t.front() == U'(' && t.back() == U')') {
            t = t.substr(1, t.size() - 2);
            hadParens = changed = true;
            negative = !negative;
            continue;
        }
        if (!hadSymbol)
            for (const auto& sym : symbols)
                if (peelFront(t, sym) || peelBack(t, sym)) {
                    hadSymbol = changed = true;
                    break;
                }
        if (changed)
            continue;
        // A sign may stand at either end, so "5-" reads as -5; minus forms are tried before plus
        // forms.
        if (!hadSign) {
            for (const auto& m : minus)
                if (peelFront(t, m) || peelBack(t, m)) {
                    hadSign = changed = true;
                    negative = !negative;
                    break;
                }
            if (!changed)
                for (const auto& p : plus)
                    if (peelFront(t, p) || peelBack(t, p)) {
                        hadSign = changed = true;
                        break;
                    }
        }
    }
    if (t.empty())
        raise(TypeMismatch);

    const std::u32string dec = codePoints(loc.decimalPoint());
    std::u32string grp = codePoints(loc.groupSeparator());
    // When the locale groups with a single blank-like character, any blank is accepted as a
    // separator.
    const bool blankGroup = grp.size() == 1 && isBlankPoint(grp[0]);
    const std::u32string expo = codePoints(loc.exponential());

    std::string c;
    c.reserve(t.size() + 2);
    bool seenDigit = false, seenPoint = false, seenExp = false, expDigit = false;
    size_t i = 0;
    while (i < t.size()) {
        const char32_t ch = t[i];
        // The point may come before any digit, so ".5" is accepted; a second point fails.
        if (!seenExp && startsWith(t, i, dec)) {
            if (seenPoint)
                raise(TypeMismatch);
            seenPoint = true;
            c.push_back('.');
            i += dec.size();
            continue;
        }
        // Separators are only dropped after a digit and before the point or exponent. Group sizes
        // aren't checked, so with "," grouping "1,2,3" reads as 123.
        if (!seenExp && !seenPoint && seenDigit
            && (startsWith(t, i, grp) || (blankGroup && isBlankPoint(ch)))) {
            i += blankGroup ? 1 : grp.size();
            continue;
        }
        // digitValue also maps native digits, such as Arabic-Indic ones, to 0-9.
        const int digit = QChar::digitValue(ch);
        if (digit >= 0 && digit <= 9) {
            c.push_back(char('0' + digit));
            (seenExp ? expDigit : seenDigit) = true;
            ++i;
            continue;
        }
        const bool latinE = ch == U'E' || ch == U'e';
        // An exponent needs a mantissa digit first; the Latin E is accepted besides the locale's
        // own mark.
        if (!seenExp && seenDigit && (latinE || startsWith(t, i, expo))) {
            seenExp = true;
            c.push_back('e');
            i += latinE ? 1 : expo.size();
            if (i < t.size() && (t[i] == U'+' || t[i] == U'-' || t[i] == 0x2212)) {
                c.push_back(t[i] == U'+' ? '+' : '-');
                ++i;
            } else if (startsWith(t, i, minus[0])) {
                c.push_back('-');
                i += minus[0].size();
            }
            continue;
        }
        raise(TypeMismatch);
    }
    // A trailing exponent mark with no digits, as in "5E", fails here.
    if (!seenDigit || (seenExp && !expDigit))
        raise(TypeMismatch);
    const double v = toDoubleC(c);
    // Only overflow raises; a value too small for a double reads as 0.
    if (std::isinf(v))
        raise(Overflow);
    // The sign is applied after strtod because c never carries the mantissa's sign.
    return negative ? -v : v;
}

QString round_decimal_text(double x, int decimals)
{
    if (!std::isfinite(x))
        return std::isnan(x) ? QStringLiteral("nan") : (x < 0 ? QStringLiteral("-inf") : QStringLiteral("inf"));
    // Expects decimals of at least 0; format_grouped clamps to that, and currencyDecimals never
    // returns less.
    Decimal d = decimal15(x);
    // Integer digits and fraction digits of the 15-digit value.
    std::string intPart, frac;
    if (d.digits == "0") {
        intPart = "0";
    } else if (d.exponent >= 0) {
        std::string all = d.digits;
        if (int(all.size()) < d.exponent + 1)
            all.append(size_t(d.exponent + 1 - int(all.size())), '0');
        intPart = all.substr(0, size_t(d.exponent + 1));
        frac = all.substr(size_t(d.exponent + 1));
    } else {
        // 0.00123 (exponent -3) gives frac "00" followed by the 15 digits.
        intPart = "0";
        frac = std::string(size_t(-d.exponent - 1), '0') + d.digits;
    }
    // Round half away from zero at `decimals` places.
    if (int(frac.size()) > decimals) {
        // Only the first dropped digit decides, on the 15-digit text. 2.675 at 2 places has frac
        // "675…", so it rounds up to 2.68 even though the double lies just below 2.675.
        const bool up = frac[size_t(decimals)] >= '5';
        frac.resize(size_t(decimals));
        if (up) {
            std::string all = intPart + frac;
            int k = int(all.size()) - 1;
            // The carry runs through the joined digits; 9.996 at 2 places turns "999" into "1000",
            // so intPart "10" and frac "00".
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
    // Strips leading zeros that the padding left, keeping a single "0".
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
    // A value that rounds to zero, such as -0.001 at 2 places, prints without a minus sign.
    const bool zero = intPart == "0" && frac.find_first_not_of('0') == std::string::npos;
    std::string out = (d.negative && !zero) ? "-" : "";
    out += intPart;
    if (decimals > 0)
        out += "." + frac;
    return QString::fromStdString(out);
}

QString format_grouped(double x, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    const QString plain = round_decimal_text(x, decimals);
    bool ok = false;
    // The rounded text is read back only so that QLocale can add grouping and its separators; it
    // is never rounded again.
    const double v = plain.toDouble(&ok);
    if (!ok)
        return plain;
    return QLocale().toString(v, 'f', decimals);
}

QString format_shortest(double x)
{
    const QLocale loc;
    if (!std::isfinite(x))
        return round_decimal_text(x, 0);
    Decimal d = decimal15(x);
    if (d.digits == "0")
        return QStringLiteral("0");
    std::string digits = d.digits;
    // Trailing zeros are dropped, so 1.5 keeps just "15".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    QString out = d.negative ? QStringLiteral("-") : QString();
    const QString dec = loc.decimalPoint();
    // 1.5e-7 (exponent -7) gives "1.5E-07"; 0.00012 (exponent -4) stays "0.00012"; 1e15 gives
    // "1E+15".
    if (d.exponent >= 15 || d.exponent < -4) {
        out += QChar(digits[0]);
        if (digits.size() > 1)
            out += dec + QString::fromStdString(digits.substr(1));
        char e[16];
        // The exponent always shows its sign and at least two digits.
        std::snprintf(e, sizeof e, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        out += QString::fromLatin1(e);
        return out;
    }
    if (d.exponent >= 0) {
        std::string all = digits;
        if (int(all.size()) < d.exponent + 1)
            all.append(size_t(d.exponent + 1 - int(all.size())), '0');
        out += QString::fromStdString(all.substr(0, size_t(d.exponent + 1)));
        if (all.size() > size_t(d.exponent + 1))
            out += dec + QString::fromStdString(all.substr(size_t(d.exponent + 1)));
    } else {
        // 0.05 (exponent -2) gives "0", the point, one zero, then "5".
        out += QStringLiteral("0") + dec + QString(-d.exponent - 1, u'0')
            + QString::fromStdString(digits);
    }
    return out;
}

static int currencyDecimals(const QLocale& loc)
{
    // Keyed by both names so that locales sharing a name but differing in their tags get separate
    // entries.
    static QHash<QString, int> cache;
    const QString key = loc.name() + loc.bcp47Name();
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    // The locale's default currency precision shows in the form of 1.
    const QString one = loc.toCurrencyString(1.0);
    const QString dec = loc.decimalPoint();
    int n = 0;
    const qsizetype at = one.indexOf(dec);
    if (at >= 0)
        for (qsizetype i = at + dec.size(); i < one.size() && one[i].isDigit(); ++i)
            ++n;
    cache.insert(key, n);
    return n;
}

QString format_currency(double x)
{
    const QLocale loc;
    const int n = currencyDecimals(loc);
    const QString plain = round_decimal_text(x, n);
    bool ok = false;
    double v = plain.toDouble(&ok);
    if (!ok)
        return plain;
    if (v == 0.0)
        v = 0.0; // no negative zero
    // An empty symbol lets QLocale use the locale's own currency symbol, with n decimals.
    return loc.toCurrencyString(v, QString(), n);
}

} // namespace calc
