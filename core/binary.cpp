/*
 * Writes a whole number from 0 to 255 as eight binary digits.
 */
#include "core/binary.h"

#include <cmath>

namespace calc {

QString binaryDigits(double value)
{
    // The negated test also turns away NaN, which fails every comparison.
    if (!(value >= 0.0 && value <= largestByte) || std::trunc(value) != value)
        return QString();
    return QString::number(int(value), 2).rightJustified(8, u'0');
}

} // namespace calc
