#pragma once
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;

namespace energy {

// Heat Cost: what 100,000 b.t.u. of delivered heat costs with each of four fuels.
class HeatCost : public calc::CalcWindow {
    Q_OBJECT
public:
    HeatCost();

    void Command1_Click(); // Find
    void Command2_Click(); // Clear: prices back to "0"

private:
    QLineEdit* price_[4];
    QLabel* cost_[4];
};

} // namespace energy
