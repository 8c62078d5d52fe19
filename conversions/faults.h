#pragma once
// Fault marks on the entries of the conversion windows.
#include <QLineEdit>

#include <initializer_list>

namespace conversions {

// For a computation run on a user edit: the box's own change of text, which follows the edit
// signal, takes off the fault marks set meanwhile. This sets them again once the edit is over,
// on the boxes whose text is still the one at fault.
void keepFaultMarks(std::initializer_list<QLineEdit*> boxes);

// Of two boxes whose numbers are multiplied together, the one holding the larger in size: the
// one a product too big for a number is blamed on.
const QLineEdit* larger(const QLineEdit* a, const QLineEdit* b);

} // namespace conversions
