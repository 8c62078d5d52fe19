/*
 * Defines the fifteen metric-to-English rows, the reverse of the English-to-metric set, and passes
 * them with the window's layout to UnitWindow. The base class builds the window from these
 * arguments, so the constructor body is empty.
 */
#include "conversions/Form31.h"


namespace conversions {

namespace {
constexpr Conversion table[] = {
    {"Option1", "millimeters to inches", times(0.03937), Shortest},
    {"Option2", "centimeters to inches", times(0.3937), Shortest},
    {"Option3", "meters to feet", times(3.281), Shortest},
    {"Option4", "meters to yards", times(1.0936), Shortest},
    {"Option5", "kilometers to feet", times(3281), Shortest},
    {"Option6", "kilometers to miles", times(0.6214), Shortest},
    {"Option7", "milliliters to fluid ounces", times(0.0338), Shortest},
    {"Option8", "liters to pints", times(2.1134), Shortest},
    {"Option9", "liters to quarts", times(1.0567), Shortest},
    {"Option10", "liters to gallons", times(0.2642), Shortest},
    {"Option11", "grams to grains", times(15.43), Shortest},
    {"Option12", "grams to ounces", times(0.0353), Shortest},
    {"Option13", "grams to pounds", over(453.6), 4},
    {"Option14", "kilograms to pounds", times(2.2046), Shortest},
    {"Option15", "celsius to fahrenheit", formula([](double x) { return x * (9.0 / 5.0) + 32; }), 2},
};
} // namespace

Form31::Form31()
    : UnitWindow({"Form31", "Metric to English Conversion", 5175, 4665, "Label4", "English Equivalent", "Label2",
                  QRect(2175, 0, 3000, 4665)},
                 table)
{
}

} // namespace conversions
