#pragma once
// Numbers in binary.
#include <QString>

namespace calc {

// The largest number that binaryDigits writes.
inline constexpr double largestByte = 255.0;

// The eight binary digits of a whole number from 0 to 255 ("00000101" for 5); an empty text
// for any other value.
QString binaryDigits(double value);

} // namespace calc
