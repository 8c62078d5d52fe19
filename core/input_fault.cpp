/*
 * Divides by a typed number, testing for a zero divisor before calc::div so that the fault names
 * the input.
 */
#include "core/input_fault.h"

namespace calc {

double divideByInput(double a, double divisor, int input)
{
    if (divisor == 0.0)
        throw InputFault(DivisionByZero, input);
    return blameInput(input, [&] { return div(a, divisor); });
}

} // namespace calc
