#include "core/fractions.h"

#include "core/failure.h"
#include "core/number_text.h"

#include <QLocale>

#include <algorithm>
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
    const qsizetype start = i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            digits = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        calc::raise(calc::TypeMismatch);
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        bool expDigits = false;
        for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i)
            expDigits = true;
        if (!expDigits)
            calc::raise(calc::TypeMismatch);
    }
    if (i != n)
        calc::raise(calc::TypeMismatch);
    double v = 0.0;
    const auto r = std::from_chars(s.constData() + start, s.constData() + n, v);
    if (r.ec == std::errc::result_out_of_range)
        calc::raise(calc::Overflow);
    if (r.ec != std::errc())
        calc::raise(calc::TypeMismatch);
    return s[0] == '-' ? -v : v;
}

// 10^n as a 32-bit whole number, written "1" followed by n zeros.
std::int32_t powerOfTen32(qsizetype n)
{
    if (n > 9)
        calc::raise(calc::Overflow);
    std::int32_t m = 1;
    for (qsizetype i = 0; i < n; ++i)
        m *= 10;
    return m;
}

// The character the user's locale writes as its decimal separator ("." when it gives none).
QChar decimalSeparator()
{
    const QString sep = QLocale().decimalPoint();
    if (sep.size() != 1)
        calc::raise(calc::InvalidArgument);
    const char16_t code = sep.at(0).unicode();
    return code == 0 ? QChar(u'.') : QChar(code);
}

QString digits(Whole v)
{
    if (v == 0)
        return QStringLiteral("0");
    const bool negative = v < 0;
    QString out;
    for (; v != 0; v /= 10) {
        const int d = int(v % 10);
        out.prepend(QChar(u'0' + (d < 0 ? -d : d)));
    }
    return negative ? u'-' + out : out;
}

} // namespace

Whole gcd(Whole a, Whole b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const Whole r = a % b;
        a = b;
        b = r;
    }
    return a;
}

QString mixedFractionText(const QString& whole, Whole numerator, Whole denominator)
{
    const Whole g = gcd(numerator, denominator);
    return (whole == QLatin1String("0") ? QString() : whole) + u' ' + digits(numerator / g) + u'/'
        + digits(denominator / g);
}

QString fractionText(Whole numerator, Whole denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const bool negative = numerator < 0;
    const Whole magnitude = negative ? -numerator : numerator;
    const Whole g = gcd(magnitude, denominator);
    const Whole n = magnitude / g;
    const Whole d = denominator / g;
    const QString whole = (negative ? QStringLiteral("-") : QString()) + digits(n / d);
    if (n % d == 0)
        return whole;
    return mixedFractionText(whole, n % d, d);
}

std::int16_t repeatingBlock(const QString& decimal)
{
    // The number as plain C text ("-10.25", "1.2345e-03"): its digits after the point.
    const QString read = calc::parse_val_text(decimal);
    const qsizetype point = read.indexOf(u'.');
    if (point < 0)
        return 0;
    qsizetype digits = 0;
    for (qsizetype i = point + 1; i < read.size() && read[i].isDigit(); ++i)
        ++digits;
    return digits >= 4 ? 4 : 0;
}

QString decimalToFraction(double value, std::int16_t repeatingDigits)
{
    try {
        const QString text = calc::format_shortest(value);
        qsizetype point = text.indexOf(decimalSeparator());
        if (point < 0)
            point = text.indexOf(u'.');
        if (point < 0)
            return text;
        const QString whole = text.left(point);
        QString decimals = text.mid(point + 1);

        std::int32_t numerator = 0, denominator = 1;
        if (repeatingDigits <= 0) {
            numerator = calc::toInt32(calc::parse_strict(decimals));
            denominator = powerOfTen32(decimals.size());
            // An exponent form's decimals ("68625E-05" of 1.68625E-05) are no count of
            // tenths, hundredths...: read as a number they would give a fraction far from
            // the value. They stay an error, as on the repeating path.
            const bool plainDigits = std::all_of(decimals.cbegin(), decimals.cend(),
                                                 [](QChar c) { return c.isDigit(); });
            if (numerator != 0 && !plainDigits)
                calc::raise(calc::TypeMismatch);
        } else {
            // f = 0.ddd, y = the same with its last k digits once more; 10^k y - f is then the
            // repeating value times 10^k - 1, rounded as the user sees numbers.
            const int k = repeatingDigits;
            if (decimals.size() < k)
                decimals += QString(k - decimals.size(), u'0');
            const QString fText = QStringLiteral(".") + decimals;
            const QString yText = fText + fText.right(k);
            const double f = pointDecimal(fText);
            const double y = pointDecimal(yText);
            const double tenK = calc::pow(10.0, k);
            const double shifted = calc::round_shortest(calc::mul(tenK, y));
            const double repeated = calc::round_shortest(calc::sub(shifted, f));
            numerator = calc::toInt32(calc::mul(2.0, repeated));
            denominator = calc::toInt32(calc::mul(2.0, calc::sub(tenK, 1.0)));
        }
        // Euclid's algorithm as the library runs it divides by the numerator first: a
        // numerator of 0 is a division by zero.
        if (numerator == 0)
            calc::raise(calc::DivisionByZero);
        return mixedFractionText(whole, numerator, denominator);
    } catch (const calc::CalcError& e) {
        return QStringLiteral("#Error %1").arg(e.number());
    }
}

} // namespace numbers
