/*
 * Conversions that need more than one factor: Fahrenheit and Celsius shift by 32, and cubic inches
 * pass through cubic feet.
 */
#include "core/units.h"

namespace calc {

double celsiusFromFahrenheit(double degrees)
{
    return (degrees - 32) * (5.0 / 9.0);
}

double fahrenheitFromCelsius(double degrees)
{
    return degrees * (9.0 / 5.0) + 32;
}

double gallonsFromCubicInches(double cubicInches)
{
    // 1728 cubic inches gives 1 × 7.48 = 7.48 gallons.
    return (cubicInches / cubicInchesPerCubicFoot) * gallonsPerCubicFoot;
}

} // namespace calc
