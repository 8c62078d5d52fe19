#pragma once
#include "conversions/option_window.h"

namespace conversions {

// Cubic units of one length converted to those of another, or to gallons.
class CubicMeasureWindow : public OptionWindow {
    Q_OBJECT
public:
    CubicMeasureWindow();
};

} // namespace conversions
