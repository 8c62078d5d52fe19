/*
 * Applies a percentage to a price with checked arithmetic: the rate is percent times 0.01, so 8
 * percent on 50 gives tax 4 and total 54.
 */
#include "core/prices.h"

#include "core/failure.h"

namespace calc {

SalesTax salesTax(double price, double percent)
{
    const double rate = calc::mul(percent, 0.01);
    const double tax = calc::mul(price, rate);
    return {tax, calc::add(price, tax)};
}

double markedDown(double price, double percent)
{
    const double rate = calc::mul(percent, 0.01);
    return calc::sub(price, calc::mul(price, rate));
}

} // namespace calc
