#include "core/air_conditioner.h"

#include "core/failure.h"

namespace calc {

double airConditionerBtu(double width, double length)
{
    const double area = mul(length, width);
    // The tests run in this order and the last one that passes stands.
    double btu = 0;
    if (area > 500)
        btu = mul(12000, area / 500);
    if (area < 300)
        btu = 6000;
    if (area > 299 && area < 501)
        btu = 12000;
    return btu;
}

} // namespace calc
