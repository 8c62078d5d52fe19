/*
 * Solves the percentage sentence with calc's checked arithmetic; the 1 given to divideByInput
 * makes a fault name the second argument as divisor.
 */
#include "core/percentages.h"

#include "core/failure.h"
#include "core/input_fault.h"

namespace calc {

double percentOf(double part, double whole)
{
    return calc::mul(100.0, calc::divideByInput(part, whole, 1));
}

double partOf(double whole, double percent)
{
    return calc::mul(calc::div(whole, 100.0), percent);
}

double wholeOf(double part, double percent)
{
    return calc::divideByInput(part, calc::div(percent, 100.0), 1);
}

} // namespace calc
