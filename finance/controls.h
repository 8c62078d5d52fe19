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

// A number the window writes into one of its own boxes as a preset or default, in the user's
// locale ("8,0" in German), so that it reads back as itself.
QString preset(double x, int decimals = 0);

} // namespace finance
