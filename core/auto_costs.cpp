/*
 * Works out the per-mile and total costs of owning a car. Each division that can fail blames the
 * Car field at fault through calc::InputFault, and actualCost reuses costPerMile with the shared
 * miles-owned product.
 */
#include "core/auto_costs.h"

#include "core/input_fault.h"

namespace calc {

namespace {
// Places of the fields in Car, in declaration order; an InputFault names a field by this index.
enum CarField { Price, TradeIn, Miles, Upkeep, Years, FuelPrice, Mpg };

double milesOwned(const Car& car)
{
    return calc::mul(car.milesPerYear, car.yearsOwned);
}
} // namespace

double costPerMile(const Car& car)
{
    // A car with 0 miles per gallon is blamed on Mpg (6).
    const double fuelPerMile = calc::divideByInput(car.fuelPrice, car.milesPerGallon, Mpg);
    const double upkeepPerMile = calc::divideByInput(car.upkeepPerYear, car.milesPerYear, Miles);
    const double net = calc::sub(car.price, car.tradeInValue);
    // An overflow of miles per year times years owned is blamed on Years (4).
    const double miles = calc::blameInput(Years, [&] { return milesOwned(car); });
    // The miles per year are not 0 by now: no miles owned means no years.
    return calc::add(calc::divideByInput(net, miles, Years), calc::add(upkeepPerMile, fuelPerMile));
}

double fuelCost(const Car& car)
{
    return calc::mul(car.fuelPrice, calc::div(milesOwned(car), car.milesPerGallon));
}

double actualCost(const Car& car)
{
    return calc::mul(milesOwned(car), costPerMile(car));
}

} // namespace calc
