#pragma once
// Turns a decimal number into a fraction written as text: the whole part, a blank, then
// numerator "/" denominator. The class is stateless; create one where it is needed.
#include <QString>

#include <cstdint>

namespace numbers {

class clsMath {
public:
    // dblValue's shortest text read either as a terminating decimal (Repdigit 0 or less) or as a
    // decimal whose last Repdigit digits repeat without end. A whole number comes back as its
    // digits; a whole part of 0 is left out (the text then starts with the blank). Any failure
    // gives "#Error N" with the run-time error number (5, 6, 11 or 13).
    QString Num2Frac(double dblValue, std::int16_t Repdigit) const;

private:
    // Euclid's algorithm; a zero b is a division by zero.
    static std::int32_t GCD(std::int32_t a, std::int32_t b);
    // The character code of the user's decimal separator ("." when the locale gives none).
    static std::int16_t DecimalSepCode();
};

// The block length for Num2Frac that a decimal written as text asks for: 4 (its last four
// digits repeat, so 0.3333 is a third) when the number read from the text (parse_val, the
// user's locale) has four digits or more after the decimal separator; 0 (an exact decimal, so
// 0.375 is 3/8 and 10.25 is 10 1/4) otherwise.
std::int16_t repeatingBlock(const QString& decimal);

} // namespace numbers
