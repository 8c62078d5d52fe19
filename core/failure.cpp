/*
 * Throws CalcError with an error number, and wraps double arithmetic so that every operand and
 * every result is checked first, raising error 6 on an infinity or a NaN.
 */
#include "core/failure.h"

#include <cmath>
#include <string>

namespace calc {

CalcError::CalcError(int number)
    : std::runtime_error("run-time error " + std::to_string(number)), number_(number)
{
}

void raise(int number)
{
    throw CalcError(number);
}

double checked(double x)
{
    if (!std::isfinite(x))
        raise(Overflow);
    return x;
}

double add(double a, double b) { return checked(checked(a) + checked(b)); }
double sub(double a, double b) { return checked(checked(a) - checked(b)); }
double mul(double a, double b) { return checked(checked(a) * checked(b)); }

double div(double a, double b)
{
    checked(a);
    checked(b);
    // 0/0 counts as overflow (6), and any other zero divisor as a division by zero (11).
    if (b == 0.0)
        raise(a == 0.0 ? Overflow : DivisionByZero);
    return checked(a / b);
}

double pow(double base, double exponent)
{
    checked(base);
    checked(exponent);
    // A negative base needs a whole exponent: base -8 with exponent 0.5 raises 5, while exponent 2
    // gives 64.
    if (base < 0.0 && std::trunc(exponent) != exponent)
        raise(InvalidArgument);
    if (base == 0.0 && exponent < 0.0)
        raise(DivisionByZero);
    return checked(std::pow(base, exponent));
}

double sqrt(double x)
{
    checked(x);
    if (x < 0.0)
        raise(InvalidArgument);
    return std::sqrt(x);
}

} // namespace calc
