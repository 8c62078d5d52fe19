#pragma once
#include "conversions/option_window.h"

namespace conversions {

// Square units of one length converted to those of another.
class SquareMeasureWindow : public OptionWindow {
    Q_OBJECT
public:
    SquareMeasureWindow();
};

} // namespace conversions
