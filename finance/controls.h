#pragma once
// Small helpers for the controls and numbers of this family's windows.
#include <QColor>
#include <QString>

#include <initializer_list>

class QRadioButton;
class QWidget;

namespace finance {

// Sets the options to not selected, leaving none of their group chosen (as a Clear does).
void deselect(std::initializer_list<QRadioButton*> options);

// The first of the options that is selected, as its place in the list (1 for the first), or 0
// when none is.
int chosen(std::initializer_list<const QRadioButton*> options);

// A number the window writes into one of its own boxes as a preset or default, in the user's
// locale ("8,0" in German), so that it reads back as itself.
QString preset(double x, int decimals = 0);

// The whole text of an input as a number: the locale's own form (parse_strict: grouping,
// currency and all), or else a plain number with "." as its decimal point, as parse_val reads
// it ("6.5" is 6.5 in German, where "1.500" is 1500). Raises CalcError 13 when it is neither,
// 6 when it is beyond a double.
double entry(const QString& text);

// a / b, where any divisor of 0 is a division by zero (0 / 0 included), so that the box holding
// the divisor is blamed for what it is.
double quotient(double a, double b);

} // namespace finance
