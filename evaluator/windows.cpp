#include "evaluator/windows.h"

#include "evaluator/equations_window.h"

namespace evaluator {

QWidget* newEquationsWindow() { return new EquationsWindow; }

} // namespace evaluator
