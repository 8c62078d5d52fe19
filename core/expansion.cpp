/*
 * Computes a size after thermal expansion with checked arithmetic.
 */
#include "core/expansion.h"

#include "core/failure.h"

namespace calc::expansion {

double newSize(double perDegree, double size, double change)
{
    return calc::add(size, calc::mul(calc::mul(perDegree, size), change));
}

} // namespace calc::expansion
