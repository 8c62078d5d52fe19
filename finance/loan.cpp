#include "finance/loan.h"

#include "core/failure.h"

namespace finance::loan {

// 100 * paymentsPerYear is 1200 exactly for monthly payments, so the monthly case is
// r / 1200 to the last bit.
double growth(double annualRate, double paymentsPerYear, double payments)
{
    const double perPayment = calc::div(annualRate, calc::mul(100.0, paymentsPerYear));
    return calc::pow(calc::add(perPayment, 1.0), payments);
}

double payment(double principal, double annualRate, double paymentsPerYear, double growth)
{
    const double top = calc::mul(calc::mul(principal, annualRate), growth);
    const double bottom = calc::mul(calc::sub(growth, 1.0), calc::mul(100.0, paymentsPerYear));
    return calc::div(top, bottom);
}

} // namespace finance::loan
