#pragma once
// What an Appliance Will Cost You: the monthly cost of an appliance, its price spread over a
// fifteen-year life plus the electricity it uses; and the wattages of common appliances.

#include <array>

namespace calc {

// Months in the fifteen-year life over which the purchase price is spread.
inline constexpr double applianceLifeMonths = 15 * 12;

// The cost per month of an appliance bought at `price`, drawing `watts` for `hoursPerMonth` at
// `ratePerKwh`. A step too big for a number raises CalcError 6.
double applianceMonthlyCost(double price, double watts, double ratePerKwh, double hoursPerMonth);

struct ApplianceWattage {
    const char* name;
    int watts;
};

// The appliances of the wattage list, in its order.
inline constexpr std::array<ApplianceWattage, 20> commonAppliances = {{
    {"Air Conditioner", 1566},
    {"Broiler", 1436},
    {"Blender", 350},
    {"Electric Dryer", 4856},
    {"Coffee Pot", 894},
    {"Dish Washer", 1200},
    {"Drill", 250},
    {"Fan", 400},
    {"Garbage disposal", 445},
    {"Range", 12200},
    {"Iron", 1088},
    {"Refrigerator", 326},
    {"Refrigerator-frostless", 615},
    {"Skill Saw", 1000},
    {"Television", 335},
    {"Toaster", 1146},
    {"Vacuum Cleaner", 630},
    {"Washing Machine", 512},
    {"Water Heater", 4474},
    {"Water Pump", 460},
}};

} // namespace calc
