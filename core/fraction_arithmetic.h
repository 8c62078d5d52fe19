#pragma once
// Fraction Arithmetic: two fractions n1/d1 and n2/d2 added, subtracted, multiplied or divided;
// the result as a decimal and as a fraction.
#include <QString>

namespace calc {

enum class FractionOperation { Add, Subtract, Multiply, Divide };

// a op b with the checked arithmetic of core/failure.h: a result beyond a double raises
// CalcError 6, a division by 0 raises 11 (callers name the box at fault before).
double combine(FractionOperation op, double a, double b);

// The decimal text of a result: the shortest form; after a subtraction, multiplication or
// division, a text longer than four characters is rounded to four decimals and grouped.
QString resultDecimal(FractionOperation op, double result);

// The fraction text of n1/d1 op n2/d2 whose decimal text is `decimal`. Whole numerators and
// denominators (whole numbers up to 2^53, which a double holds exactly) give the exact fraction
// in 128-bit whole numbers; otherwise the fraction is the one decimalToFraction finds for the
// decimal as shown, with as many decimals as it shows (0.1250 is 1/8, 0.6667 is 2/3).
// Denominators are not 0, nor n2 for a division.
QString resultFraction(FractionOperation op, double n1, double d1, double n2, double d2,
                       const QString& decimal);

} // namespace calc
