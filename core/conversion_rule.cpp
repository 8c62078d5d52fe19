/*
 * Applies a conversion rule to a value by multiplying, dividing or calling its formula with
 * checked arithmetic. It also writes a result in the shortest form or grouped.
 */
#include "core/conversion_rule.h"

#include "core/failure.h"
#include "core/number_text.h"

namespace calc {

double ConversionRule::operator()(double x) const
{
    switch (kind) {
    case Kind::Times:
        return calc::mul(x, factor);
    case Kind::Over:
        return calc::div(x, factor);
    case Kind::Formula:
        break;
    }
    // Reached only for Kind::Formula, whose result goes through calc::checked.
    return calc::checked(formula(x));
}

QString resultText(double value, int decimals)
{
    return decimals == Shortest ? calc::formatShortest(value) : calc::formatGrouped(value, decimals);
}

} // namespace calc
