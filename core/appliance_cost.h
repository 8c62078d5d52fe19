#pragma once
// What an Appliance Will Cost You: the monthly cost of an appliance, its price spread over a
// fifteen-year life plus the electricity it uses; and the wattages of common appliances.

#include <QtGlobal>

#include <array>

namespace calc {

// Months in the fifteen-year life over which the purchase price is spread.
inline constexpr double applianceLifeMonths = 15 * 12;

// The cost per month of an appliance bought at `price`, drawing `watts` for `hoursPerMonth` at
// `ratePerKwh`. A step too big for a number raises CalcError 6.
double applianceMonthlyCost(double price, double watts, double ratePerKwh, double hoursPerMonth);

struct ApplianceWattage {
    const char* name; // English; QCoreApplication::translate("Appliance", name) where shown
    int watts;
};

// The appliances of the wattage list, in its order.
inline constexpr std::array<ApplianceWattage, 20> commonAppliances = {{
    {QT_TRANSLATE_NOOP("Appliance", "Air Conditioner"), 1566},
    {QT_TRANSLATE_NOOP("Appliance", "Broiler"), 1436},
    {QT_TRANSLATE_NOOP("Appliance", "Blender"), 350},
    {QT_TRANSLATE_NOOP("Appliance", "Electric Dryer"), 4856},
    {QT_TRANSLATE_NOOP("Appliance", "Coffee Pot"), 894},
    {QT_TRANSLATE_NOOP("Appliance", "Dish Washer"), 1200},
    {QT_TRANSLATE_NOOP("Appliance", "Drill"), 250},
    {QT_TRANSLATE_NOOP("Appliance", "Fan"), 400},
    {QT_TRANSLATE_NOOP("Appliance", "Garbage disposal"), 445},
    {QT_TRANSLATE_NOOP("Appliance", "Range"), 12200},
    {QT_TRANSLATE_NOOP("Appliance", "Iron"), 1088},
    {QT_TRANSLATE_NOOP("Appliance", "Refrigerator"), 326},
    {QT_TRANSLATE_NOOP("Appliance", "Refrigerator-frostless"), 615},
    {QT_TRANSLATE_NOOP("Appliance", "Skill Saw"), 1000},
    {QT_TRANSLATE_NOOP("Appliance", "Television"), 335},
    {QT_TRANSLATE_NOOP("Appliance", "Toaster"), 1146},
    {QT_TRANSLATE_NOOP("Appliance", "Vacuum Cleaner"), 630},
    {QT_TRANSLATE_NOOP("Appliance", "Washing Machine"), 512},
    {QT_TRANSLATE_NOOP("Appliance", "Water Heater"), 4474},
    {QT_TRANSLATE_NOOP("Appliance", "Water Pump"), 460},
}};

} // namespace calc
