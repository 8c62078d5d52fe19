#include "core/heat_savings.h"

#include "core/input_fault.h"

namespace calc {

double heatSavingPercent(double normal, double lower, double outside)
{
    enum { Normal, Lower, Outside };
    const int setting = calc::largestInput({{Normal, normal}, {Lower, lower}});
    const double lowered = calc::blameInput(setting, [&] {
        return calc::mul(percentSavedPerDegreeLowered, calc::sub(normal, lower));
    });
    const double weather = calc::blameInput(Outside, [&] { return calc::mul(percentSavedPerOutsideDegree, outside); });
    return calc::blameInput(calc::largestInput({{setting, lowered}, {Outside, weather}}),
                            [&] { return calc::add(lowered, weather); });
}

} // namespace calc
