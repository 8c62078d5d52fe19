#pragma once
// The number tools, one factory each: the shell's catalogue rows name them.
#include <QWidget>

namespace numbers {
QWidget* newDecimalToFractionWindow();
QWidget* newFractionToDecimalWindow();
QWidget* newFractionArithmeticWindow();
QWidget* newBinaryWindow();
QWidget* newPrimeWindow();
QWidget* newPercentagesWindow();
} // namespace numbers
