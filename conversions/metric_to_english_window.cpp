/*
 * Builds the metric-to-English conversion window from a fixed table and a layout handed to
 * EnglishMetricWindow. Each row names an option button, a caption marked for translation in the
 * "Conversion" context, a rule from core/units.h and an output format.
 */
#include "conversions/metric_to_english_window.h"

#include "core/units.h"

using namespace calc;

namespace conversions {

namespace {
// Rows stand in the order of their options on screen. Shortest writes the shortest text, while
// grams to pounds is grouped with four decimals and celsius to fahrenheit with two.
constexpr Conversion table[] = {
    {"Option1", QT_TRANSLATE_NOOP("Conversion", "millimeters to inches"), millimetersToInches, Shortest},
    {"Option2", QT_TRANSLATE_NOOP("Conversion", "centimeters to inches"), centimetersToInches, Shortest},
    {"Option3", QT_TRANSLATE_NOOP("Conversion", "meters to feet"), metersToFeet, Shortest},
    {"Option4", QT_TRANSLATE_NOOP("Conversion", "meters to yards"), metersToYards, Shortest},
    {"Option5", QT_TRANSLATE_NOOP("Conversion", "kilometers to feet"), kilometersToFeet, Shortest},
    {"Option6", QT_TRANSLATE_NOOP("Conversion", "kilometers to miles"), kilometersToMiles, Shortest},
    {"Option7", QT_TRANSLATE_NOOP("Conversion", "milliliters to fluid ounces"), millilitersToFluidOunces, Shortest},
    {"Option8", QT_TRANSLATE_NOOP("Conversion", "liters to pints"), litersToPints, Shortest},
    {"Option9", QT_TRANSLATE_NOOP("Conversion", "liters to quarts"), litersToQuarts, Shortest},
    {"Option10", QT_TRANSLATE_NOOP("Conversion", "liters to gallons"), litersToGallons, Shortest},
    {"Option11", QT_TRANSLATE_NOOP("Conversion", "grams to grains"), gramsToGrains, Shortest},
    {"Option12", QT_TRANSLATE_NOOP("Conversion", "grams to ounces"), gramsToOunces, Shortest},
    {"Option13", QT_TRANSLATE_NOOP("Conversion", "grams to pounds"), gramsToPounds, 4},
    {"Option14", QT_TRANSLATE_NOOP("Conversion", "kilograms to pounds"), kilogramsToPounds, Shortest},
    {"Option15", QT_TRANSLATE_NOOP("Conversion", "celsius to fahrenheit"), celsiusToFahrenheit, 2},
};
} // namespace

// The heading text in the layout is marked in the EnglishMetricWindow context, not in
// conversionContext, so it is translated apart from the option captions.
MetricToEnglishWindow::MetricToEnglishWindow()
    : EnglishMetricWindow({5175, 4665, "Label4",
                           QT_TRANSLATE_NOOP("conversions::EnglishMetricWindow", "English Equivalent"), "Label2",
                           QRect(2175, 0, 3000, 4665)},
                          table)
{
}

} // namespace conversions
