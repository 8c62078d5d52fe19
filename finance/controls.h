#pragma once
// Small helpers for the controls of this family's windows.
#include <QColor>

#include <initializer_list>

class QRadioButton;
class QWidget;

namespace finance {

// Sets the options to not selected, leaving none of their group chosen (as a Clear does).
void deselect(std::initializer_list<QRadioButton*> options);


} // namespace finance
