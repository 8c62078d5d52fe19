#pragma once
// The densities behind the weight-by-volume and volume-by-weight windows, in pounds per cubic
// foot, and the two conversions over them.
#include "core/conversion_rule.h"

namespace calc {

namespace density {
inline constexpr double iron = 490;
inline constexpr double steel = 487;
inline constexpr double aluminum = 169;
inline constexpr double lead = 705;
inline constexpr double water = 62.4;
inline constexpr double glass = 162;
inline constexpr double gasoline = 42;
inline constexpr double air = 0.0807;
inline constexpr double oxygen = 0.0892;
inline constexpr double pine = 30;
inline constexpr double oak = 51;
} // namespace density

// Pounds from cubic feet of a material: volume times density.
constexpr ConversionRule cubicFeetToPounds(double poundsPerCubicFoot) { return times(poundsPerCubicFoot); }
// Cubic feet from pounds of a material: weight over density.
constexpr ConversionRule poundsToCubicFeet(double poundsPerCubicFoot) { return over(poundsPerCubicFoot); }

} // namespace calc
