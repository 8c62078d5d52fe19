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

// a / b, where any divisor of 0 is a division by zero (0 / 0 included), so that the box holding
// the divisor is blamed for what it is.
double quotient(double a, double b);

} // namespace finance
