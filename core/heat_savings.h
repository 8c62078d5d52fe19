#pragma once
// Energy Savings - Heat: the share of heating energy saved by a lower thermostat setting.

namespace calc {

// Percent of heating energy saved per degree (F) the thermostat is lowered.
inline constexpr double percentSavedPerDegreeLowered = 1.4;
// Part of the average outside temperature (F) added to the percent saved.
inline constexpr double percentSavedPerOutsideDegree = 0.25;

// The percent saved by lowering the thermostat from `normal` to `lower` where the average
// outside temperature is `outside` (all in F): 1.4 per degree lowered plus a quarter of the
// outside temperature, which lowers the saving when it is below zero. A step too big for a
// number raises CalcError 6.
double heatSavingPercent(double normal, double lower, double outside);

} // namespace calc
