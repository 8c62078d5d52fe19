#pragma once
// What the fuzz targets share: the input as text, the locale picked by an input byte, a check
// that stops the run with a readable report (libFuzzer then saves the input), and the oracles,
// the checks every answer of the code under test must pass. Each oracle is written here once;
// the targets (and the evaluator's randomised run) decode their input and call them.
#include "core/expression.h"
#include "core/failure.h"
#include "core/number_text.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace fuzz {

[[noreturn]] inline void fail(const char* what, const QString& detail, const char* file, int line)
{
    std::fprintf(stderr, "\n*** %s:%d: %s\n*** %s\n", file, line, what,
                 detail.toUtf8().constData());
    std::abort();
}

#define FUZZ_CHECK(cond, detail)                                                                   \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::fuzz::fail("check failed: " #cond, (detail), __FILE__, __LINE__);                    \
    } while (0)

// The locales the number texts are tried in: point and comma grouping, comma and point
// decimals, a blank group separator, native digits and right-to-left marks.
inline const QLocale& localeFor(std::uint8_t byte)
{
    static const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Arabic, QLocale::Egypt),
    };
    return locales[byte % 4];
}

inline void useLocale(std::uint8_t byte) { QLocale::setDefault(localeFor(byte)); }

inline QString utf8(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A value for a report: all 17 digits.
inline QString full(double x) { return QString::number(x, 'g', 17); }

inline bool hasNonFiniteWord(const QString& s)
{
    return s.contains(QLatin1String("inf"), Qt::CaseInsensitive)
        || s.contains(QLatin1String("nan"), Qt::CaseInsensitive);
}

// ---- Number texts ----------------------------------------------------------------------------

// The value a text written with `decimals` places stands for: x rounded by the shared rule.
inline double rounded(double x, int decimals)
{
    return calc::roundDecimalText(x, decimals).toDouble();
}

// Every text the three formats write for a finite x reads back through `read` (parseStrict or
// parseValue) as the value it shows. `readerName` names the reader in reports.
template <class Reader>
void checkNumberTexts(double x, int decimals, Reader read, const char* readerName)
{
    const auto readBack = [&](const QString& written) {
        try {
            return read(written);
        } catch (const calc::CalcError& e) {
            fail("a written number does not read back",
                 QStringLiteral("%1: %2 is written as \"%3\", which %4 refuses with %5")
                     .arg(QLocale().name(), full(x), written, QLatin1String(readerName))
                     .arg(e.number()),
                 __FILE__, __LINE__);
        }
    };
    const auto report = [&](const QString& written, double read) {
        return QStringLiteral("%1: %2 is written as \"%3\", %4 reads it back as %5")
            .arg(QLocale().name(), full(x), written, QLatin1String(readerName), full(read));
    };

    const QString grouped = calc::formatGrouped(x, decimals);
    const double g = readBack(grouped);
    FUZZ_CHECK(g == rounded(x, decimals), report(grouped, g));
    // Its digits are those rounded to, never further digits of the double.
    const auto digits = [](const QString& t) {
        QString out;
        for (char32_t c : t.toUcs4())
            if (QChar::category(c) == QChar::Number_DecimalDigit)
                out += QChar(u'0' + QChar::digitValue(c));
        return out;
    };
    FUZZ_CHECK(digits(grouped) == digits(calc::roundDecimalText(x, decimals)), report(grouped, g));

    const QString shortest = calc::formatShortest(x);
    const double s = readBack(shortest);
    FUZZ_CHECK(std::fabs(s - x) <= std::fabs(x) * 1e-14, report(shortest, s));

    // Every locale tried here shows its currency with two decimals.
    const QString currency = calc::formatCurrency(x);
    const double c = readBack(currency);
    FUZZ_CHECK(c == rounded(x, 2), report(currency, c));
}

// A number a calculator wrote into a box: no "inf" or "nan", it reads back (parseStrict) as a
// finite number, and it is not negative when `nonNegative` (all the measures typed were not).
inline void checkWrittenNumber(const QString& written, bool nonNegative, const QString& report)
{
    FUZZ_CHECK(!hasNonFiniteWord(written), report);
    double v = 0.0;
    try {
        v = calc::parseStrict(written);
    } catch (const calc::CalcError&) {
        fail("a written number does not read back", report, __FILE__, __LINE__);
    }
    FUZZ_CHECK(std::isfinite(v), report);
    FUZZ_CHECK(!nonNegative || v >= 0.0, report);
}

// ---- The evaluator ---------------------------------------------------------------------------

inline bool isErrorText(const QString& r)
{
    for (const char* e : calc::errorTexts)
        if (r == QLatin1String(e))
            return true;
    return false;
}

// The result form: digits, then at most four decimals without a trailing zero; no digit before
// the point below 1; "0" alone for zero; at most 15 digits before the point.
inline bool isResultForm(const QString& r)
{
    if (r == QLatin1String("0"))
        return true;
    qsizetype i = r.startsWith(u'-') ? 1 : 0;
    const qsizetype wholeStart = i;
    while (i < r.size() && r[i] >= u'0' && r[i] <= u'9')
        ++i;
    const qsizetype whole = i - wholeStart;
    if (whole > 15 || (whole > 0 && r[wholeStart] == u'0'))
        return false;
    if (i == r.size())
        return whole > 0;
    if (r[i] != u'.')
        return false;
    const qsizetype fraction = r.size() - i - 1;
    for (qsizetype k = i + 1; k < r.size(); ++k)
        if (!(r[k] >= u'0' && r[k] <= u'9'))
            return false;
    return fraction >= 1 && fraction <= 4 && r.back() != u'0';
}

// The evaluator's answer to an expression: one of its error texts, or a value in result form
// that is the text of its currency count and evaluates again to itself (up to 1E11, where a
// double holds every count of ten-thousandths exactly).
inline void checkEvaluation(const QString& expression, const QString& result)
{
    const QString report = QStringLiteral("\"%1\" (%2 characters) -> \"%3\"")
                               .arg(expression.left(200))
                               .arg(expression.size())
                               .arg(result);
    if (result.startsWith(u'*')) {
        FUZZ_CHECK(isErrorText(result), report);
        return;
    }
    FUZZ_CHECK(isResultForm(result), report);
    const double value = calc::parsePlainValue(result);
    if (std::fabs(value) < 1e11) {
        const auto count = calc::toCurrency(value);
        FUZZ_CHECK(count && calc::resultText(*count) == result, report);
        const QString again = calc::evaluate(result);
        FUZZ_CHECK(again == result, report + QStringLiteral(" evaluates again to \"%1\"").arg(again));
    }
}

// ---- Fractions -------------------------------------------------------------------------------

// decimalToFraction's answer for a value and count of typed decimals: "#Error N" with one of
// the run-time error numbers, the value's own text (not finite, whole, or in exponent form), or
// a fraction in lowest terms whose whole part is the value's own (left out when 0) and which
// adds up to the value: to its 15 significant digits, or within a unit of its last decimal
// (shown or typed) from four decimals on.
inline void checkFraction(double value, int decimals, const QString& r)
{
    const QString report = QStringLiteral("%1: decimalToFraction(%2, %3) -> \"%4\"")
                               .arg(QLocale().name(), full(value))
                               .arg(decimals)
                               .arg(r);
    FUZZ_CHECK(!r.isEmpty(), report);
    if (r.startsWith(QLatin1String("#Error "))) {
        const int n = r.mid(7).toInt();
        FUZZ_CHECK(n == 5 || n == 6 || n == 11 || n == 13, report);
        return;
    }
    if (!std::isfinite(value)) {
        FUZZ_CHECK(r == calc::formatShortest(value), report);
        return;
    }
    FUZZ_CHECK(!hasNonFiniteWord(r), report);
    const qsizetype slash = r.indexOf(u'/');
    if (slash < 0) {
        FUZZ_CHECK(r == calc::formatShortest(value), report);
        return;
    }
    const qsizetype blank = r.lastIndexOf(u' ');
    FUZZ_CHECK(blank >= 0 && blank < slash, report);
    const QString whole = r.left(blank);
    bool okN = false, okD = false;
    const qint64 n = r.mid(blank + 1, slash - blank - 1).toLongLong(&okN);
    const qint64 d = r.mid(slash + 1).toLongLong(&okD);
    FUZZ_CHECK(okN && okD && n >= 0 && d > 0 && n <= d, report);
    FUZZ_CHECK(std::gcd(n, d) == 1, report);
    FUZZ_CHECK(whole != QLatin1String("0") && calc::formatShortest(value).startsWith(whole),
               report);
    // The decimals the fraction stands for: those shown, or more when more were typed.
    const QString shown = calc::formatShortest(value);
    const qsizetype point = shown.indexOf(QLocale().decimalPoint());
    const int places = std::max(int(point < 0 ? 0 : shown.size() - point - 1), std::min(decimals, 18));
    const double sum = std::fabs(calc::parseValue(whole)) + double(n) / double(d);
    const double typed = places >= 4 ? std::pow(10.0, -places) : 0.0;
    FUZZ_CHECK(std::fabs(sum - std::fabs(value)) <= std::fabs(value) * 1e-13 + typed, report);
}

} // namespace fuzz
