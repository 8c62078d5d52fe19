#include "core/remodeling.h"

#include "core/failure.h"

#include <QtGlobal>

namespace calc {

const std::array<RemodelingProject, 6>& remodelingProjects()
{
    static const std::array<RemodelingProject, 6> projects = {{
        {QT_TRANSLATE_NOOP("Remodeling", "Major Kitchen"), 0.13},
        {QT_TRANSLATE_NOOP("Remodeling", "Minor Kitchen"), 0.059},
        {QT_TRANSLATE_NOOP("Remodeling", "Bathroom"), 0.26},
        {QT_TRANSLATE_NOOP("Remodeling", "Replace Siding"), 0.29},
        {QT_TRANSLATE_NOOP("Remodeling", "Deck Addition"), 0.3},
        {QT_TRANSLATE_NOOP("Remodeling", "Replace Windows"), 0.32},
    }};
    return projects;
}

double valueAfterRemodeling(double presentValue, double cost, double lostShare)
{
    const double added = calc::sub(cost, calc::mul(cost, lostShare));
    return calc::add(presentValue, added);
}

} // namespace calc
