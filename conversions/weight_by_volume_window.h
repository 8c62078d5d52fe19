#pragma once
#include "conversions/option_window.h"

namespace conversions {

// Cubic feet of a material to pounds.
class WeightByVolumeWindow : public OptionWindow {
    Q_OBJECT
public:
    WeightByVolumeWindow();
};

} // namespace conversions
