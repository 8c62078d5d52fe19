#pragma once
// Fractions as text. A fraction is written as its whole part, a blank, then numerator "/"
// denominator in lowest terms; a whole part of 0 is left out (the text then starts with the
// blank), a negative value below 1 keeps "-0".
#include <QString>

#include <cstdint>

namespace numbers {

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

// The value's shortest text (format_shortest) read either as a terminating decimal
// (repeatingDigits 0 or less) or as a decimal whose last repeatingDigits digits repeat without
// end. A text without a decimal separator (a whole number, an exponent form) comes back as it
// is. An exponent form with a separator is no fraction: its decimals read as 0 give "#Error 11",
// any other reading "#Error 13". Any failure gives "#Error N" with the run-time error number
// (5, 6, 11 or 13).
QString decimalToFraction(double value, std::int16_t repeatingDigits);

// The block length for decimalToFraction that a decimal written as text asks for: 4 (its last
// four digits repeat, so 0.3333 is a third) when the number read from the text (parse_val, the
// user's locale) has four digits or more after the decimal separator; 0 (an exact decimal, so
// 0.375 is 3/8 and 10.25 is 10 1/4) otherwise.
std::int16_t repeatingBlock(const QString& decimal);

} // namespace numbers
