/*
 * Names each conversion of the conversion windows as a ConversionRule, built from one fixed figure
 * by times or over, or from a function by formula where an offset or two stages are needed. The
 * windows pick these constants by name. The shared figures below (cubic inches per cubic foot,
 * gallons per cubic foot, the binary thousand and million) keep related rules on the same number.
 */
#pragma once
// The unit conversions of the conversion windows, each a rule by what it converts. The factors
// are the rounded ones of the printed tables (a mile is 1,609 meters, a cubic foot 7.48 gallons):
// the results are those the program has always shown, so they are kept as they are.
#include "core/conversion_rule.h"

namespace calc {

// English to metric.
inline constexpr ConversionRule inchesToMillimeters = times(25.4);
inline constexpr ConversionRule inchesToCentimeters = times(2.54);
inline constexpr ConversionRule feetToMeters = times(0.3048);
inline constexpr ConversionRule yardsToMeters = times(0.9144);
// Same figure as milesToKilometers, scaled by 1,000 meters per kilometer.
inline constexpr ConversionRule milesToMeters = times(1609);
inline constexpr ConversionRule milesToKilometers = times(1.609);
inline constexpr ConversionRule fluidOuncesToMilliliters = times(29.573);
inline constexpr ConversionRule pintsToLiters = times(0.4732);
inline constexpr ConversionRule quartsToLiters = times(0.9463);
inline constexpr ConversionRule gallonsToLiters = times(3.7853);
inline constexpr ConversionRule grainsToGrams = times(0.0648);
inline constexpr ConversionRule ouncesToGrams = times(28.35);
inline constexpr ConversionRule poundsToGrams = times(453.6);
// The two directions of a pair are rounded on their own: the figures of this rule and
// kilogramsToPounds multiply to 0.4536 × 2.2046 = 1.00000656, not 1.
inline constexpr ConversionRule poundsToKilograms = times(0.4536);
double celsiusFromFahrenheit(double degrees);
// A formula, because the 32-degree offset cannot be one factor: 212 gives (212 − 32) × 5/9 = 100.
inline constexpr ConversionRule fahrenheitToCelsius = formula(&celsiusFromFahrenheit);

// Metric to English.
inline constexpr ConversionRule millimetersToInches = times(0.03937);
inline constexpr ConversionRule centimetersToInches = times(0.3937);
inline constexpr ConversionRule metersToFeet = times(3.281);
inline constexpr ConversionRule metersToYards = times(1.0936);
// The 3.281 of metersToFeet, times 1,000 meters per kilometer.
inline constexpr ConversionRule kilometersToFeet = times(3281);
inline constexpr ConversionRule kilometersToMiles = times(0.6214);
inline constexpr ConversionRule millilitersToFluidOunces = times(0.0338);
inline constexpr ConversionRule litersToPints = times(2.1134);
inline constexpr ConversionRule litersToQuarts = times(1.0567);
inline constexpr ConversionRule litersToGallons = times(0.2642);
inline constexpr ConversionRule gramsToGrains = times(15.43);
inline constexpr ConversionRule gramsToOunces = times(0.0353);
// Keeps the 453.6 of poundsToGrams under over, unlike its neighbours, which carry rounded figures
// such as 2.2046.
inline constexpr ConversionRule gramsToPounds = over(453.6);
inline constexpr ConversionRule kilogramsToPounds = times(2.2046);
double fahrenheitFromCelsius(double degrees);
// The reverse of celsiusFromFahrenheit: 100 gives 100 × 9/5 + 32 = 212.
inline constexpr ConversionRule celsiusToFahrenheit = formula(&fahrenheitFromCelsius);

// Square measure.
inline constexpr ConversionRule squareFeetToSquareInches = times(144);
inline constexpr ConversionRule squareInchesToSquareFeet = over(144);
inline constexpr ConversionRule squareYardsToSquareFeet = times(9);
inline constexpr ConversionRule squareFeetToSquareYards = over(9);
// 100 square millimeters make a square centimeter, hence 0.01; the reverse rule uses over with the
// same 0.01 rather than times(100).
inline constexpr ConversionRule squareMillimetersToSquareCentimeters = times(0.01);
inline constexpr ConversionRule squareCentimetersToSquareMillimeters = over(0.01);
inline constexpr ConversionRule squareDecimetersToSquareMeters = times(0.01);
inline constexpr ConversionRule squareMetersToSquareDecimeters = over(0.01);

// Cubic measure.
inline constexpr double cubicInchesPerCubicFoot = 1728;
// Shared by cubicFeetToGallons and gallonsFromCubicInches, so both routes give 7.48 gallons for a
// cubic foot.
inline constexpr double gallonsPerCubicFoot = 7.48;
inline constexpr ConversionRule cubicFeetToCubicInches = times(cubicInchesPerCubicFoot);
inline constexpr ConversionRule cubicInchesToCubicFeet = over(cubicInchesPerCubicFoot);
inline constexpr ConversionRule cubicYardsToCubicFeet = times(27);
inline constexpr ConversionRule cubicFeetToCubicYards = over(27);
// 1,000 cubic millimeters make a cubic centimeter and 1,000 cubic decimeters a cubic meter, hence
// 0.001.
inline constexpr ConversionRule cubicMillimetersToCubicCentimeters = times(0.001);
inline constexpr ConversionRule cubicCentimetersToCubicMillimeters = over(0.001);
inline constexpr ConversionRule cubicDecimetersToCubicMeters = times(0.001);
inline constexpr ConversionRule cubicMetersToCubicDecimeters = over(0.001);
// Cubic feet first, then gallons.
double gallonsFromCubicInches(double cubicInches);
inline constexpr ConversionRule cubicInchesToGallons = formula(&gallonsFromCubicInches);
inline constexpr ConversionRule cubicFeetToGallons = times(gallonsPerCubicFoot);

// Liquid measure.
inline constexpr ConversionRule cupsToPints = over(2);
inline constexpr ConversionRule pintsToCups = times(2);
inline constexpr ConversionRule cupsToQuarts = over(4);
inline constexpr ConversionRule quartsToCups = times(4);
inline constexpr ConversionRule pintsToQuarts = over(2);
inline constexpr ConversionRule quartsToPints = times(2);
inline constexpr ConversionRule quartsToGallons = over(4);
inline constexpr ConversionRule gallonsToQuarts = times(4);
inline constexpr ConversionRule pintsToGallons = over(8);
inline constexpr ConversionRule gallonsToPints = times(8);

// Computer units: a kilobyte is 1,024 bytes.
inline constexpr double bitsPerNibble = 4;
inline constexpr double bitsPerByte = 8;
// 8 bits per byte times 1,024 bytes per kilobyte.
inline constexpr double bitsPerKilobyte = 8192;
inline constexpr double binaryThousand = 1024;     // bytes per kilobyte, kilobytes per megabyte, ...
// 1,024 × 1,024; the rules that skip a step, such as kilobytes to gigabytes, use it as well.
inline constexpr double binaryMillion = 1048576;   // bytes per megabyte, kilobytes per gigabyte
inline constexpr ConversionRule bitsToBytes = over(bitsPerByte);
inline constexpr ConversionRule bytesToBits = times(bitsPerByte);
inline constexpr ConversionRule bitsToNibbles = over(bitsPerNibble);
inline constexpr ConversionRule nibblesToBits = times(bitsPerNibble);
inline constexpr ConversionRule bitsToKilobytes = over(bitsPerKilobyte);
inline constexpr ConversionRule kilobytesToBits = times(bitsPerKilobyte);
inline constexpr ConversionRule bytesToKilobytes = over(binaryThousand);
inline constexpr ConversionRule kilobytesToBytes = times(binaryThousand);
inline constexpr ConversionRule bytesToMegabytes = over(binaryMillion);
inline constexpr ConversionRule megabytesToBytes = times(binaryMillion);
inline constexpr ConversionRule kilobytesToMegabytes = over(binaryThousand);
inline constexpr ConversionRule megabytesToKilobytes = times(binaryThousand);
inline constexpr ConversionRule kilobytesToGigabytes = over(binaryMillion);
inline constexpr ConversionRule gigabytesToKilobytes = times(binaryMillion);
inline constexpr ConversionRule megabytesToGigabytes = over(binaryThousand);
inline constexpr ConversionRule gigabytesToMegabytes = times(binaryThousand);

} // namespace calc
