#pragma once
// Where a sum or product of typed numbers goes beyond what a calculator handles, the box at
// fault is the one holding the outsized number: the box whose share of the step is largest in
// magnitude.
#include <QLineEdit>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace energy {

using Share = std::pair<const QLineEdit*, double>;

// Each box with its share of the failing step (its number, or that number times a fixed
// factor); the first of equal shares wins.
template <class Range>
const QLineEdit* largest(const Range& shares)
{
    const QLineEdit* box = nullptr;
    double most = -1;
    for (const auto& [b, share] : shares) {
        const double m = std::isnan(share) ? HUGE_VAL : std::fabs(share);
        if (!box || m > most) {
            box = b;
            most = m;
        }
    }
    return box;
}

inline const QLineEdit* largest(std::initializer_list<Share> shares)
{
    return largest<std::initializer_list<Share>>(shares);
}

} // namespace energy
