#include "conversions/english_to_metric_window.h"

#include "core/units.h"

using namespace calc;

namespace conversions {

namespace {
constexpr Conversion table[] = {
    {"Option1", "inches to millimeters", inchesToMillimeters, Shortest},
    {"Option2", "inches to centimeters", inchesToCentimeters, Shortest},
    {"Option3", "feet to meters", feetToMeters, Shortest},
    {"Option4", "yards to meters", yardsToMeters, Shortest},
    {"Option5", "miles to meters", milesToMeters, Shortest},
    {"Option6", "miles to kilometers", milesToKilometers, Shortest},
    {"Option7", "fluid ounces to milliliters", fluidOuncesToMilliliters, Shortest},
    {"Option8", "pints to liters", pintsToLiters, Shortest},
    {"Option9", "quarts to liters", quartsToLiters, Shortest},
    {"Option10", "gallons to liters", gallonsToLiters, Shortest},
    {"Option11", "grains to grams", grainsToGrams, Shortest},
    {"Option12", "ounces to grams", ouncesToGrams, Shortest},
    {"Option13", "pounds to grams", poundsToGrams, Shortest},
    {"Option14", "pounds to kilograms", poundsToKilograms, Shortest},
    {"Option15", "fahrenheit to celsius", fahrenheitToCelsius, 2},
};
} // namespace

EnglishToMetricWindow::EnglishToMetricWindow()
    : EnglishMetricWindow({5205, 4650, "Label2", "Metric Equivalent", "Label3", QRect(2175, 0, 3030, 4650)}, table)
{
}

} // namespace conversions
