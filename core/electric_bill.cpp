#include "core/electric_bill.h"

#include "core/failure.h"

namespace calc {

namespace {

// A reading: the sum of its dials, each at its place value.
double reading(MeterReading dials)
{
    double sum = 0;
    double place = 10000;
    for (int i = 0; i < 5; ++i) {
        sum = add(sum, mul(place, dials[i]));
        place /= 10;
    }
    return sum;
}

} // namespace

double electricBill(MeterReading current, MeterReading previous, double rate)
{
    return mul(rate, sub(reading(current), reading(previous)));
}

} // namespace calc
