#pragma once
// Fractions as text. A fraction is written as its whole part, a blank, then numerator "/"
// denominator in lowest terms; a whole part of 0 is left out (the text then starts with the
// blank), a negative value below 1 keeps "-0".
#include <QString>

namespace calc {

// Whole numbers wide enough for the exact products of two numbers up to 2^53.
using Whole = __int128;

// The greatest common divisor of |a| and |b| by Euclid's algorithm; gcd(a, 0) is |a|.
Whole gcd(Whole a, Whole b);

// The text of a fraction: `whole` as written, a blank, then numerator "/" denominator reduced
// by their greatest common divisor. A whole part "0" is left out. numerator >= 0,
// denominator > 0.
QString mixedFractionText(const QString& whole, Whole numerator, Whole denominator);

// numerator / denominator exactly: its whole part with the sign, then the rest as
// mixedFractionText writes it; a whole value is its digits alone. denominator is not 0.
QString fractionText(Whole numerator, Whole denominator);

// The fraction a person would write for a decimal typed with `decimals` digits after its
// separator. The value's shortest text (formatShortest) gives the whole part and the digits,
// then zeros up to `decimals` (0.1250 keeps its four digits). Up to three decimals the fraction
// is exact (0.375 is 3/8). From four on it is the fraction of smallest denominator q that gives
// the digits typed when written to as many decimals, rounded or cut off (0.6667 and 0.3333 are
// 2/3 and 1/3, 0.16666 is 1/6, 0.142857 is 1/7), provided it is simpler than the digits:
// q * q <= 10^(decimals - 1). Otherwise it is exact (0.1234 is 617/5000, not 10/81).
// A text without a decimal separator (a whole number, an exponent form) comes back as it is.
// An exponent form with a separator is no fraction: its decimals read as a whole number of 0
// ("5E-07" of 1.5E-07) give "#Error 11", any other reading "#Error 13". "#Error 5" when the
// locale's decimal separator is more than one character.
QString decimalToFraction(double value, int decimals);

// The digits after the decimal point of an entry as parseEntry reads it, in the user's locale:
// its decimal separator, or "." where the text is a plain number ("0.375" has three in German,
// "1.500" none); 0 for a text that is no number.
int typedDecimals(const QString& entry);

} // namespace calc
