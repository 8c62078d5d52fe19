/*
 * Divides by a typed divisor, blaming that input for a zero divisor or an overflowing quotient.
 */
#include "core/typed_divisor.h"

namespace finance {

double divideByInput(double a, double divisor, int input)
{
    if (divisor == 0.0)
        throw calc::InputFault(calc::DivisionByZero, input);
    return calc::blameInput(input, [&] { return calc::div(a, divisor); });
}

} // namespace finance
