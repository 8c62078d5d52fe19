/*
 * Weighs a fish as length squared times girth, or times length again, over the kind's divisor.
 */
#include "core/fish_weight.h"

#include "core/failure.h"

namespace calc {

double fishWeight(const FishRule& rule, double length, double girth)
{
    const double square = calc::mul(length, length);
    return calc::div(calc::mul(square, rule.measuresGirth ? girth : length), rule.divisor);
}

} // namespace calc
