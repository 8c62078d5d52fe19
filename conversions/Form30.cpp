/*
 * Defines the fifteen English-to-metric rows, each with an option name, a caption, a factor or
 * formula and a display precision, and hands them with the window's layout to UnitWindow. The
 * constructor body is empty because the base class builds the whole window from these two
 * arguments.
 */
#include "conversions/Form30.h"


namespace conversions {

namespace {
// Shortest shows the number as it is. The last row uses a formula instead of a factor. Its 5.0 /
// 9.0 is a floating-point division, whereas an integer 5 / 9 would be 0. Example: 212 gives (212 -
// 32) x 5 / 9 = 100, shown with two decimals.
constexpr Conversion table[] = {
    {"Option1", "inches to millimeters", times(25.4), Shortest},
    {"Option2", "inches to centimeters", times(2.54), Shortest},
    {"Option3", "feet to meters", times(0.3048), Shortest},
    {"Option4", "yards to meters", times(0.9144), Shortest},
    {"Option5", "miles to meters", times(1609), Shortest},
    {"Option6", "miles to kilometers", times(1.609), Shortest},
    {"Option7", "fluid ounces to milliliters", times(29.573), Shortest},
    {"Option8", "pints to liters", times(0.4732), Shortest},
    {"Option9", "quarts to liters", times(0.9463), Shortest},
    {"Option10", "gallons to liters", times(3.7853), Shortest},
    {"Option11", "grains to grams", times(0.0648), Shortest},
    {"Option12", "ounces to grams", times(28.35), Shortest},
    {"Option13", "pounds to grams", times(453.6), Shortest},
    {"Option14", "pounds to kilograms", times(0.4536), Shortest},
    {"Option15", "fahrenheit to celsius", formula([](double x) { return (x - 32) * (5.0 / 9.0); }), 2},
};
} // namespace

// Window name, title, size, the names and caption of the result's labels, and the area at the
// right that holds the options.
Form30::Form30()
    : UnitWindow({"Form30", "English to Metric Conversion", 5205, 4650, "Label2", "Metric Equivalent", "Label3",
                  QRect(2175, 0, 3030, 4650)},
                 table)
{
}

} // namespace conversions
