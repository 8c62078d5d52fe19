#pragma once
#include "conversions/option_window.h"

namespace conversions {

// Bits, nibbles, bytes, kilobytes, megabytes and gigabytes.
class ComputerUnitsWindow : public OptionWindow {
    Q_OBJECT
public:
    ComputerUnitsWindow();
};

} // namespace conversions
