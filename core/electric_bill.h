#pragma once
// Calculate Electric Bill: the cost of the energy used between two readings of a five-dial
// household meter.

#include <span>

namespace calc {

// Dials of a meter reading, ten-thousands first, units last.
using MeterReading = std::span<const double, 5>;

// The cost of the kilowatt-hours used from the `previous` reading to the `current` one at a
// rate per kilowatt-hour. Each dial counts its number times its place value, so a 12 on the
// thousands dial counts 12,000; a previous reading above the current one gives a negative cost
// (there is no wrap-around past 99,999). A step too big for a number raises CalcError 6.
double electricBill(MeterReading current, MeterReading previous, double rate);

} // namespace calc
