#pragma once
// "Hourly Pay Help": a fixed page explaining each input of the actual hourly pay calculator.
#include "common/calc_window.h"

namespace finance {

class HourlyPayHelpWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    HourlyPayHelpWindow();
};

} // namespace finance
