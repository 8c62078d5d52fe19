#pragma once
#include "common/calcwindow.h"

#include <span>

namespace energy {

// One row of the wattage list.
struct Appliance {
    const char* option;  // the option button's name
    const char* caption; // what the list shows
    int watts;           // what a choice writes into the appliance window
};

// Wattage for Common Appliances: a pick list opened from the appliance window. A choice
// writes the appliance's wattage into that window's wattage box and closes the list.
class watts : public calc::CalcWindow {
    Q_OBJECT
public:
    watts();

    // The twenty appliances, left column top to bottom, then the right column.
    static std::span<const Appliance> appliances();

    void Option_Click(const Appliance& row);
};

} // namespace energy
