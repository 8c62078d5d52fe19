#pragma once
#include "conversions/option_window.h"

namespace conversions {

// Cups, pints, quarts and gallons.
class LiquidsWindow : public OptionWindow {
    Q_OBJECT
public:
    LiquidsWindow();
};

} // namespace conversions
