/*
 * Turns a fuel's price per unit into the cost of 100,000 b.t.u. through a fixed table.
 */
#include "core/heat_cost.h"

#include "core/failure.h"

namespace calc {

double unitsPer100kBtu(Fuel fuel)
{
    switch (fuel) {
    case Fuel::Electric:
        return 26.37;
    case Fuel::Oil:
        return 0.88;
    case Fuel::Propane:
        return 1.33;
    case Fuel::NaturalGas:
        return 118.4;
    }
    // A value outside the four enumerators gives 0 units.
    return 0;
}

double heatCost(Fuel fuel, double pricePerUnit)
{
    return calc::mul(pricePerUnit, unitsPer100kBtu(fuel));
}

} // namespace calc
