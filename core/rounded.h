#pragma once
// π and its multiples as the calculators have always written them: rounded on purpose to four
// decimals. Every result shown depends on these exact values; do not replace them with M_PI.

namespace calc {

inline constexpr double roundedPi = 3.1416;
inline constexpr double roundedTwoPi = 6.2832;
inline constexpr double roundedFourPi = 12.5664;

} // namespace calc
