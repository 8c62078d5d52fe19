#pragma once
// Adding to the value of a home: what a remodeling project adds to it.

#include <array>

namespace calc {

struct RemodelingProject {
    const char* caption;
    double lostShare; // the share of the cost that does not add to the home's value
};
// The six kinds of project, in the order the calculator offers them.
const std::array<RemodelingProject, 6>& remodelingProjects();

// The home's value after a project: its present value plus the cost less its lost share.
double valueAfterRemodeling(double presentValue, double cost, double lostShare);

} // namespace calc
