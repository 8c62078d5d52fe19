#pragma once
// A division by a number the user typed: a divisor of 0 is the fault of the input that gave it.
#include "core/input_fault.h"

namespace finance {

// a / divisor. A divisor of 0 raises calc::InputFault 11 (0 / 0 included, where calc::div
// raises 6), a quotient beyond a double raises 6; both name `input`, the divisor's place among
// the formula's arguments.
double divideByInput(double a, double divisor, int input);

} // namespace finance
