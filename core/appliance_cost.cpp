#include "core/appliance_cost.h"

#include "core/input_fault.h"

namespace calc {

double applianceMonthlyCost(double price, double watts, double ratePerKwh, double hoursPerMonth)
{
    enum { Price, Watts, Rate, Hours };
    const double kw = watts / 1000;
    // The input that runs up the electricity cost most.
    const int running = calc::largestInput({{Watts, kw}, {Hours, hoursPerMonth}, {Rate, ratePerKwh}});
    const double kwh = calc::blameInput(calc::largestInput({{Watts, kw}, {Hours, hoursPerMonth}}),
                                        [&] { return calc::mul(kw, hoursPerMonth); });
    const double energy = calc::blameInput(running, [&] { return calc::mul(kwh, ratePerKwh); });
    const double purchase = price / applianceLifeMonths;
    return calc::blameInput(calc::largestInput({{Price, purchase}, {running, energy}}),
                            [&] { return calc::add(purchase, energy); });
}

} // namespace calc
