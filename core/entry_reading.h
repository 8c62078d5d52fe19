#pragma once
// How a typed number was read, where it could have been meant otherwise. A text that uses the
// locale's grouping mark once, between digits ("6.875" in German, "6,875" in English), is read
// as a grouped whole number; a user who writes the other mark as a decimal point meant a number
// a thousand times smaller. The windows tell such a reading where it lies outside what a box
// plausibly holds.
#include <QString>

#include <optional>

namespace calc {

// The value of the text with its one grouping mark taken as a decimal point, where that differs
// from the value the program reads (parseValue); nothing where the text allows one reading only,
// or is refused as grouped wrongly (checkedValue).
std::optional<double> otherReading(const QString& text);

// A number as a note about a reading writes it, so that it cannot be misread in any locale:
// up to 15 significant digits, the locale's decimal separator, and thousands set apart by a
// narrow no-break space, never by "." or "," ("6 875", "1 234,5" in German).
QString unambiguousNumber(double x);

} // namespace calc
