/*
 * Creates the Equations window; the caller receives a new, parentless widget.
 */
#include "evaluator/windows.h"

#include "evaluator/equations_window.h"

using namespace calc;

namespace evaluator {

QWidget* newEquationsWindow() { return new EquationsWindow; }

} // namespace evaluator
