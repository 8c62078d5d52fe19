#pragma once
// The numbers a window of this family writes into its own boxes as presets or defaults.
#include "core/number_text.h"

#include <QString>

namespace finance {

// A preset in the user's locale ("8,0" in German), so that it reads back as itself.
inline QString preset(double x, int decimals = 0)
{
    return calc::formatGrouped(x, decimals);
}

} // namespace finance
