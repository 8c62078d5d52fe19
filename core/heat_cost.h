#pragma once
// Heat Cost: what 100,000 b.t.u. of delivered heat costs with each of four fuels.

#include <array>

namespace calc {

enum class Fuel { Electric, Oil, Propane, NaturalGas };

// The fuels in the order the window lists them.
inline constexpr std::array<Fuel, 4> fuels = {Fuel::Electric, Fuel::Oil, Fuel::Propane, Fuel::NaturalGas};

// Units of a fuel, at its priced unit (kilowatt-hour, gallon, gallon, cubic foot), that deliver
// 100,000 b.t.u. of heat.
double unitsPer100kBtu(Fuel fuel);

// The cost of 100,000 b.t.u. of heat from a fuel at a price per unit; a cost too big for a
// number raises calc::CalcError 6.
double heatCost(Fuel fuel, double pricePerUnit);

} // namespace calc
