#pragma once
// The cost of driving a car: what owning it costs per mile and over the years owned.

namespace calc {

struct Car {
    double price;         // cost of the car with the loan's interest
    double tradeInValue;  // expected when it is sold
    double milesPerYear;
    double upkeepPerYear; // maintenance
    double yearsOwned;
    double fuelPrice;     // per gallon
    double milesPerGallon;
};

// What each mile costs: the price less the trade-in spread over the miles of the years owned,
// plus a mile's share of the upkeep and of the fuel. Where a step fails, calc::InputFault names
// the field at fault by its place in Car (0 price .. 6 miles per gallon): no miles per gallon
// (6), no miles per year (2), no years owned, or miles over the years beyond a double (4).
// Other steps beyond a double raise CalcError 6.
double costPerMile(const Car& car);
// The fuel for the miles of the years owned: the fuel price times the gallons.
double fuelCost(const Car& car);
// The miles of the years owned times the unrounded cost per mile.
double actualCost(const Car& car);

} // namespace calc
