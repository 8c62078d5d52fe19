/*
 * Combines two fractions with checked arithmetic and writes the result as a decimal and as a
 * fraction. The fraction comes from exact cross products when all four parts are whole; otherwise
 * it comes from the decimal text it is given.
 */
#include "core/fraction_arithmetic.h"

#include "core/failure.h"
#include "core/fractions.h"
#include "core/number_text.h"

#include <cmath>

namespace calc {

namespace {

// Every whole number up to 2^53 is exactly a double, so such a value is what the user typed.
bool isWhole(double v)
{
    // An infinite v passes the trunc test but fails the bound, and a NaN fails both.
    return std::trunc(v) == v && std::fabs(v) <= 9007199254740992.0;
}

} // namespace

double combine(FractionOperation op, double a, double b)
{
    switch (op) {
    case FractionOperation::Add: return calc::add(a, b);
    case FractionOperation::Subtract: return calc::sub(a, b);
    case FractionOperation::Multiply: return calc::mul(a, b);
    case FractionOperation::Divide: return calc::div(a, b);
    }
    // Reached only for a value outside the four enumerators.
    return 0.0;
}

QString resultDecimal(FractionOperation op, double result)
{
    const QString shortest = calc::formatShortest(result);
    // An Add result keeps its shortest form however long it is; for the other operations, a text
    // over four characters goes to formatGrouped with four decimals.
    if (op != FractionOperation::Add && shortest.size() > 4)
        return calc::formatGrouped(result, 4);
    return shortest;
}

QString resultFraction(FractionOperation op, double n1, double d1, double n2, double d2,
                       const QString& decimal)
{
    if (isWhole(n1) && isWhole(d1) && isWhole(n2) && isWhole(d2)) {
        const Whole N1 = Whole(n1), D1 = Whole(d1), N2 = Whole(n2), D2 = Whole(d2);
        switch (op) {
        case FractionOperation::Add: return fractionText(N1 * D2 + N2 * D1, D1 * D2);
        case FractionOperation::Subtract: return fractionText(N1 * D2 - N2 * D1, D1 * D2);
        case FractionOperation::Multiply: return fractionText(N1 * N2, D1 * D2);
        // Division multiplies by the flipped second fraction: 1/2 divided by 3/4 gives 4/6, which
        // is passed to fractionText.
        case FractionOperation::Divide: return fractionText(N1 * D2, D1 * N2);
        }
    }
    return decimalToFraction(calc::parseStrict(decimal), typedDecimals(decimal));
}

} // namespace calc
