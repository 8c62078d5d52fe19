#pragma once
#include "common/calc_window.h"

namespace energy {

// Wattage for Common Appliances: a pick list opened from the appliance cost window. A choice
// writes the appliance's wattage into that window's wattage box and closes the list.
class WattageTableWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    WattageTableWindow();

    // Chooses an appliance of the list (0 for the first of calc::commonAppliances).
    void choose(int appliance);
};

} // namespace energy
