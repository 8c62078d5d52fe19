#pragma once
// The evaluator's window, by its factory: the shell's catalogue row names it.
#include <QWidget>

namespace evaluator {
QWidget* newEquationsWindow();
} // namespace evaluator
