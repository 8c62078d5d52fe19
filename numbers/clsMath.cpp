/*
 * Converts a double into a fraction written as text, reading its decimal digits either as
 * terminating or as ending in a repeating block, and picks the block length from typed text.
 * Num2Frac writes the value in its shortest form, splits it at the decimal separator into whole
 * and decimal digits, and builds a numerator and denominator as 32-bit integers that GCD reduces.
 * The helpers in the unnamed namespace raise calc errors on bad text or 32-bit overflow, and
 * Num2Frac turns each such error into "#Error N" text.
 */
#include "numbers/clsMath.h"

#include "core/failure.h"
#include "core/number_text.h"

#include <QLocale>

#include <charconv>
#include <cstdlib>

namespace numbers {

namespace {

// A decimal fraction written with "." as the point whatever the locale (".142857", ".5E-07"):
// optional sign, digits with at most one point, an optional exponent. Anything else is a type
// mismatch.
double pointDecimal(const QString& text)
{
    const QByteArray s = text.toLatin1();
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    // start is after any sign, so from_chars never sees a '+' it would reject; the sign is put
    // back on the result at the end.
    const qsizetype start = i;
    bool digits = false, point = false;
    // Digits and one point in any order pass, so ".5", "5." and "5" are all accepted; a second
    // point stops the scan and then fails the end check.
    for (; i < n; ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            digits = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    // Empty text, a lone sign or a lone "." has no digits.
    if (!digits)
        calc::raise(calc::TypeMismatch);
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        bool expDigits = false;
        for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i)
            expDigits = true;
        // "5E" or "5E+" with no exponent digits is a mismatch.
        if (!expDigits)
            calc::raise(calc::TypeMismatch);
    }
    if (i != n)
        calc::raise(calc::TypeMismatch);
    double v = 0.0;
    const auto r = std::from_chars(s.constData() + start, s.constData() + n, v);
    // A value too large to hold, such as "1E999", is an overflow rather than a type mismatch.
    if (r.ec == std::errc::result_out_of_range)
        calc::raise(calc::Overflow);
    if (r.ec != std::errc())
        calc::raise(calc::TypeMismatch);
    return s[0] == '-' ? -v : v;
}

// x rounded to 15 significant digits the way the user sees it: written and read back.
double round15(double x)
{
    return calc::parse_strict(calc::format_shortest(x));
}

// 10^n as a 32-bit whole number, written "1" followed by n zeros.
std::int32_t powerOfTen32(qsizetype n)
{
    // 10^10 exceeds INT32_MAX (2147483647), so any n above 9 overflows; n of 0 gives 1.
    if (n > 9)
        calc::raise(calc::Overflow);
    std::int32_t m = 1;
    for (qsizetype i = 0; i < n; ++i)
        m *= 10;
    return m;
}

std::int32_t abs32(std::int32_t v)
{
    // INT32_MIN has no positive int32 counterpart, so it is refused rather than negated.
    if (v == INT32_MIN)
        calc::raise(calc::Overflow);
    return v < 0 ? -v : v;
}

} // namespace

std::int32_t clsMath::GCD(std::int32_t a, std::int32_t b)
{
    const std::int32_t aa = abs32(a);
    std::int32_t g = abs32(b);
    // A zero b is refused; a zero a gives remainder 0 and returns |b|.
    if (g == 0)
        calc::raise(calc::DivisionByZero);
    // Example GCD(1000, 375): r is 250, then 375 % 250 = 125, then 250 % 125 = 0, so 125 is
    // returned.
    std::int32_t r = aa % g;
    while (r > 0) {
        const std::int32_t next = g % r;
        g = r;
        r = next;
    }
    return g;
}

std::int16_t clsMath::DecimalSepCode()
{
    const QString sep = QLocale().decimalPoint();
    // A separator longer than one UTF-16 unit cannot be given as a single code, so it is an
    // invalid argument.
    if (sep.size() != 1)
        calc::raise(calc::InvalidArgument);
    const char16_t code = sep.at(0).unicode();
    if (code == 0)
        return std::int16_t(u'.');
    return std::int16_t(code);
}

std::int16_t repeatingBlock(const QString& decimal)
{
    // The number as plain C text ("-10.25", "1.2345e-03"): its digits after the point.
    const QString read = calc::parse_val_text(decimal);
    const qsizetype point = read.indexOf(u'.');
    if (point < 0)
        return 0;
    qsizetype digits = 0;
    // Only digits directly after the point count, so "1.2345e-03" counts 4 even though an exponent
    // follows.
    for (qsizetype i = point + 1; i < read.size() && read[i].isDigit(); ++i)
        ++digits;
    return digits >= 4 ? 4 : 0;
}

QString clsMath::Num2Frac(double dblValue, std::int16_t Repdigit) const
{
    try {
        const QChar sep{char16_t(DecimalSepCode())};
        const QString t = calc::format_shortest(dblValue);
        // The locale's separator is tried first, then "."; a text with neither comes back
        // unchanged as a whole number.
        qsizetype p = t.indexOf(sep);
        if (p < 0)
            p = t.indexOf(u'.');
        if (p < 0)
            return t;
        // W keeps any sign with the whole digits; D holds the digits after the separator.
        const QString W = t.left(p);
        QString D = t.mid(p + 1);

        QString numerator, denominator;
        // Terminating case, e.g. 10.25: W "10", D "25", N 25, M 100, GCD 25, giving "10 1/4". More
        // than nine decimals overflow in powerOfTen32.
        if (Repdigit <= 0) {
            const qsizetype n = D.size();
            const std::int32_t N = calc::toInt32(calc::parse_strict(D));
            const std::int32_t M = powerOfTen32(n);
            const std::int32_t g = GCD(M, N);
            numerator = calc::format_shortest(double(N) / g);
            denominator = calc::format_shortest(double(M) / g);
        } else {
            const int k = Repdigit;
            // A D shorter than the block is padded with zeros, so 0.5 with k 4 uses "5000".
            if (D.size() < k)
                D += QString(k - D.size(), u'0');
            // F and Y are built with "." whatever the locale, which is why pointDecimal reads
            // them.
            const QString F = QStringLiteral(".") + D;
            const QString Y = F + F.right(k);
            const double f = pointDecimal(F);
            const double y = pointDecimal(Y);
            const double tenK = calc::pow(10.0, k);
            // Example 0.3333 with k 4: F ".3333", Y ".33333333", S 3333.3333, R 3333, A 6666, B
            // 19998, GCD 6666, giving " 1/3". Rounding after each step keeps R at the number the
            // digits show.
            const double S = round15(calc::mul(tenK, y));
            const double R = round15(calc::sub(S, f));
            const std::int32_t A = calc::toInt32(calc::mul(2.0, R));
            const std::int32_t B = calc::toInt32(calc::mul(2.0, calc::sub(tenK, 1.0)));
            const std::int32_t g = GCD(B, A);
            numerator = calc::format_shortest(double(A) / g);
            denominator = calc::format_shortest(double(B) / g);
        }
        const QString fraction = numerator + u'/' + denominator;
        // A whole part of "0" is dropped but the blank stays.
        return (W == QLatin1String("0") ? QString() : W) + u' ' + fraction;
    } catch (const calc::CalcError& e) {
        return QStringLiteral("#Error %1").arg(e.number());
    }
}

} // namespace numbers
