/*
 * Combines the header's two constants through calc's add, sub and mul, one product per term.
 */
#include "core/heat_savings.h"

#include "core/failure.h"

namespace calc {

double heatSavingPercent(double normal, double lower, double outside)
{
    const double lowered = mul(percentSavedPerDegreeLowered, sub(normal, lower));
    return add(lowered, mul(percentSavedPerOutsideDegree, outside));
}

} // namespace calc
