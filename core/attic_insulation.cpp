#include "core/attic_insulation.h"

namespace calc {

namespace {

// Rows: existing None, R11, R13, R19, R22. Columns: adding R11, R13, R19, R22. Measured
// factors, shown exactly as written here.
constexpr const char* Factors[5][4] = {
    {"3", "3.8", "5.8", "7"},
    {"2", "2.2", "2.7", "2.9"},
    {"1.8", "2", "2.4", "2.6"},
    {"1.6", "1.7", "2", "2.2"},
    {"1.5", "1.6", "1.9", "2"},
};

constexpr const char* Names[5] = {"None", "R11", "R13", "R19", "R22"};

} // namespace

QString insulationName(Insulation insulation)
{
    return QLatin1String(Names[int(insulation)]);
}

QString atticInsulationFactor(Insulation existing, Insulation added)
{
    if (added == Insulation::None)
        return QString();
    return QLatin1String(Factors[int(existing)][int(added) - 1]);
}

} // namespace calc
