/*
 * Gives the shared EnglishMetricWindow its English-to-metric table and layout. Each row names its
 * option button and a caption marked for translation in the "Conversion" context. It also names
 * the core unit function and the precision of the output.
 */
#include "conversions/english_to_metric_window.h"

#include "core/units.h"

using namespace calc;

namespace conversions {

namespace {
// Fourteen rows are shown with Shortest precision; only the temperature row fixes two decimals.
// Option names run Option1 to Option15 in table order.
constexpr Conversion table[] = {
    {"Option1", QT_TRANSLATE_NOOP("Conversion", "inches to millimeters"), inchesToMillimeters, Shortest},
    {"Option2", QT_TRANSLATE_NOOP("Conversion", "inches to centimeters"), inchesToCentimeters, Shortest},
    {"Option3", QT_TRANSLATE_NOOP("Conversion", "feet to meters"), feetToMeters, Shortest},
    {"Option4", QT_TRANSLATE_NOOP("Conversion", "yards to meters"), yardsToMeters, Shortest},
    {"Option5", QT_TRANSLATE_NOOP("Conversion", "miles to meters"), milesToMeters, Shortest},
    {"Option6", QT_TRANSLATE_NOOP("Conversion", "miles to kilometers"), milesToKilometers, Shortest},
    {"Option7", QT_TRANSLATE_NOOP("Conversion", "fluid ounces to milliliters"), fluidOuncesToMilliliters, Shortest},
    {"Option8", QT_TRANSLATE_NOOP("Conversion", "pints to liters"), pintsToLiters, Shortest},
    {"Option9", QT_TRANSLATE_NOOP("Conversion", "quarts to liters"), quartsToLiters, Shortest},
    {"Option10", QT_TRANSLATE_NOOP("Conversion", "gallons to liters"), gallonsToLiters, Shortest},
    {"Option11", QT_TRANSLATE_NOOP("Conversion", "grains to grams"), grainsToGrams, Shortest},
    {"Option12", QT_TRANSLATE_NOOP("Conversion", "ounces to grams"), ouncesToGrams, Shortest},
    {"Option13", QT_TRANSLATE_NOOP("Conversion", "pounds to grams"), poundsToGrams, Shortest},
    {"Option14", QT_TRANSLATE_NOOP("Conversion", "pounds to kilograms"), poundsToKilograms, Shortest},
    {"Option15", QT_TRANSLATE_NOOP("Conversion", "fahrenheit to celsius"), fahrenheitToCelsius, 2},
};
} // namespace

// The heading is marked in EnglishMetricWindow's context because that class translates it with its
// own tr. The option panel starts at x 2175 and is 3030 wide, reaching 2175 + 3030 = 5205, the
// window's width, over the full height of 4650.
EnglishToMetricWindow::EnglishToMetricWindow()
    : EnglishMetricWindow({5205, 4650, "Label2",
                           QT_TRANSLATE_NOOP("conversions::EnglishMetricWindow", "Metric Equivalent"), "Label3",
                           QRect(2175, 0, 3030, 4650)},
                          table)
{
}

} // namespace conversions
