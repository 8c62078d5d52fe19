/*
 * Factory functions for the number tools, one per window, each building a new window on the heap
 * with no parent and returning it as a QWidget, so the caller owns it and decides where it is
 * shown.
 */
#include "numbers/windows.h"

#include "numbers/binary_window.h"
#include "numbers/decimal_to_fraction_window.h"
#include "numbers/fraction_arithmetic_window.h"
#include "numbers/fraction_to_decimal_window.h"
#include "numbers/percentages_window.h"
#include "numbers/prime_window.h"

using namespace calc;

namespace numbers {

QWidget* newDecimalToFractionWindow() { return new DecimalToFractionWindow; }
QWidget* newFractionToDecimalWindow() { return new FractionToDecimalWindow; }
QWidget* newFractionArithmeticWindow() { return new FractionArithmeticWindow; }
QWidget* newBinaryWindow() { return new BinaryWindow; }
QWidget* newPrimeWindow() { return new PrimeWindow; }
QWidget* newPercentagesWindow() { return new PercentagesWindow; }

} // namespace numbers
