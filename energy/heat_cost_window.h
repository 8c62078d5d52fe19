#pragma once
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace energy {

// Heat Cost: what 100,000 b.t.u. of delivered heat costs with each of four fuels.
class HeatCostWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    HeatCostWindow();

    void find();
    // Prices back to "0", costs emptied.
    void clear();

private:
    QLineEdit* priceBoxes[4];
    QLabel* costLabels[4];
};

} // namespace energy
