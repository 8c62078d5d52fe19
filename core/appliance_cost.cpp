/*
 * Works out an appliance's monthly cost from its price and its electricity use.
 */
#include "core/appliance_cost.h"

#include "core/failure.h"

namespace calc {

double applianceMonthlyCost(double price, double watts, double ratePerKwh, double hoursPerMonth)
{
    // Watts over 1000 gives kilowatts: 1500 W for 10 hours makes 15 kWh.
    const double kwh = mul(watts / 1000, hoursPerMonth);
    return add(price / applianceLifeMonths, mul(kwh, ratePerKwh));
}

} // namespace calc
