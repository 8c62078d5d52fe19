#include "core/air_conditioner.h"

#include "core/input_fault.h"

namespace calc {

double airConditionerBtu(double width, double length)
{
    enum { Width, Length };
    return calc::blameInput(calc::largestInput({{Length, length}, {Width, width}}), [&] {
        const double area = calc::mul(length, width);
        // The tests run in this order and the last one that passes stands.
        double btu = 0;
        if (area > 500)
            btu = calc::mul(12000, area / 500);
        if (area < 300)
            btu = 6000;
        if (area > 299 && area < 501)
            btu = 12000;
        return btu;
    });
}

} // namespace calc
