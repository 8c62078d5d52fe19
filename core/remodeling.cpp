/*
 * Holds the six remodeling projects, each with the share of its cost that is lost, and adds a
 * project's kept cost to a home's value.
 */
#include "core/remodeling.h"

#include "core/failure.h"

namespace calc {

const std::array<RemodelingProject, 6>& remodelingProjects()
{
    static const std::array<RemodelingProject, 6> projects = {{
        {"Major Kitchen", 0.13},
        {"Minor Kitchen", 0.059},
        {"Bathroom", 0.26},
        {"Replace Siding", 0.29},
        {"Deck Addition", 0.3},
        {"Replace Windows", 0.32},
    }};
    return projects;
}

double valueAfterRemodeling(double presentValue, double cost, double lostShare)
{
    // A cost of 20000 at share 0.13 adds 20000 - 2600 = 17400.
    const double added = calc::sub(cost, calc::mul(cost, lostShare));
    return calc::add(presentValue, added);
}

} // namespace calc
