#include "core/fractions.h"

#include "core/failure.h"
#include "core/number_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

// The most decimals a shortest form writes (1.23456789012345E-04 is 0.000123456789012345):
// 10^18 and the products of the search below stay well within a Whole.
constexpr int longestDecimals = 18;

struct Fraction {
    Whole numerator;
    Whole denominator;
};

// The fraction of smallest denominator in [low, high), 0 < low < high <= 1, by walking down the
// Stern-Brocot tree between 0/1 and 1/1, taking each run of steps to one side at once. Each
// fraction on the way is the simplest between its two bounds, so the first that falls in the
// range is the simplest in it.
Fraction simplestBetween(Fraction low, Fraction high)
{
    Fraction left{0, 1}, right{1, 1};
    for (;;) {
        const Fraction middle{left.numerator + right.numerator, left.denominator + right.denominator};
        if (middle.numerator * low.denominator < low.numerator * middle.denominator) {
            // Below the range: step right while (left + k right) stays below low.
            const Whole gap = low.numerator * left.denominator - left.numerator * low.denominator;
            const Whole step = right.numerator * low.denominator - low.numerator * right.denominator;
            const Whole k = (gap + step - 1) / step - 1;
            left = {left.numerator + k * right.numerator, left.denominator + k * right.denominator};
            const Fraction next{left.numerator + right.numerator, left.denominator + right.denominator};
            if (next.numerator * high.denominator < high.numerator * next.denominator)
                return next;
            right = next;
        } else if (middle.numerator * high.denominator >= high.numerator * middle.denominator) {
            // At or above the range: step left while (right + k left) stays at or above high.
            const Whole gap = right.numerator * high.denominator - high.numerator * right.denominator;
            const Whole step = high.numerator * left.denominator - left.numerator * high.denominator;
            const Whole k = gap / step;
            right = {right.numerator + k * left.numerator, right.denominator + k * left.denominator};
            const Fraction next{left.numerator + right.numerator, left.denominator + right.denominator};
            if (next.numerator * low.denominator >= low.numerator * next.denominator)
                return next;
            left = next;
        } else {
            return middle;
        }
    }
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

int typedDecimals(const QString& entry)
{
    QString read;
    try {
        read = calc::parseEntryText(entry);
    } catch (const calc::CalcError&) {
        return 0;
    }
    const qsizetype point = read.indexOf(u'.');
    if (point < 0)
        return 0;
    int count = 0;
    for (qsizetype i = point + 1; i < read.size() && read[i].isDigit(); ++i)
        ++count;
    return count;
}

QString decimalToFraction(double value, int decimals)
{
    try {
        const QString text = calc::formatShortest(value);
        qsizetype point = text.indexOf(decimalSeparator());
        if (point < 0)
            point = text.indexOf(u'.');
        if (point < 0)
            return text;
        const QString whole = text.left(point);
        const QString shownDecimals = text.mid(point + 1);

        // An exponent form's decimals ("68625E-05" of 1.68625E-05) are no count of tenths,
        // hundredths...: read as a number they would give a fraction far from the value.
        if (!std::all_of(shownDecimals.cbegin(), shownDecimals.cend(), [](QChar c) { return c.isDigit(); })) {
            // Read as a whole number of 0, Euclid's algorithm would divide by it.
            bool zero = false;
            try {
                zero = std::fabs(calc::parseStrict(shownDecimals)) < 0.5;
            } catch (const calc::CalcError&) {
            }
            calc::raise(zero ? calc::DivisionByZero : calc::TypeMismatch);
        }

        // The digits as typed: those shown, then the zeros the shortest form leaves off.
        const int places = std::max<int>(int(shownDecimals.size()), std::min(decimals, longestDecimals));
        Whole typed = 0, scale = 1;
        for (int i = 0; i < places; ++i) {
            typed = typed * 10 + (i < shownDecimals.size() ? shownDecimals[i].digitValue() : 0);
            scale *= 10;
        }
        if (places >= 4) {
            // Rounded or cut off to `places` decimals, p/q gives the digits typed when
            // typed - 1/2 <= p/q * scale < typed + 1.
            const Fraction simplest = simplestBetween({2 * typed - 1, 2 * scale}, {typed + 1, scale});
            Whole bound = 1;
            for (int i = 1; i < places; ++i)
                bound *= 10;
            if (simplest.denominator * simplest.denominator <= bound)
                return mixedFractionText(whole, simplest.numerator, simplest.denominator);
        }
        return mixedFractionText(whole, typed, scale);
    } catch (const calc::CalcError& e) {
        return QCoreApplication::translate("Fraction", "#Error %1").arg(e.number());
    }
}

} // namespace calc
