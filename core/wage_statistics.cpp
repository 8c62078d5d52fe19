/*
 * Expresses a withholding as a percent of gross, through a division that blames the gross.
 */
#include "core/wage_statistics.h"

#include "core/input_fault.h"

namespace calc {

double withheldPercent(double withheld, double gross)
{
    constexpr int Gross = 1;
    return calc::mul(calc::divideByInput(withheld, gross, Gross), 100.0);
}

} // namespace calc
