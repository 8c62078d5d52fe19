#include "conversions/metric_to_english_window.h"

#include "core/units.h"

using namespace calc;

namespace conversions {

namespace {
constexpr Conversion table[] = {
    {"Option1", "millimeters to inches", millimetersToInches, Shortest},
    {"Option2", "centimeters to inches", centimetersToInches, Shortest},
    {"Option3", "meters to feet", metersToFeet, Shortest},
    {"Option4", "meters to yards", metersToYards, Shortest},
    {"Option5", "kilometers to feet", kilometersToFeet, Shortest},
    {"Option6", "kilometers to miles", kilometersToMiles, Shortest},
    {"Option7", "milliliters to fluid ounces", millilitersToFluidOunces, Shortest},
    {"Option8", "liters to pints", litersToPints, Shortest},
    {"Option9", "liters to quarts", litersToQuarts, Shortest},
    {"Option10", "liters to gallons", litersToGallons, Shortest},
    {"Option11", "grams to grains", gramsToGrains, Shortest},
    {"Option12", "grams to ounces", gramsToOunces, Shortest},
    {"Option13", "grams to pounds", gramsToPounds, 4},
    {"Option14", "kilograms to pounds", kilogramsToPounds, Shortest},
    {"Option15", "celsius to fahrenheit", celsiusToFahrenheit, 2},
};
} // namespace

MetricToEnglishWindow::MetricToEnglishWindow()
    : EnglishMetricWindow({5175, 4665, "Label4", "English Equivalent", "Label2", QRect(2175, 0, 3000, 4665)}, table)
{
}

} // namespace conversions
