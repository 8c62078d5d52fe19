#pragma once
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace energy {

// Energy Savings - Heat: the share of heating energy saved by a lower thermostat setting.
class HeatSavingsWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    HeatSavingsWindow();

    void find();
    void clear();

private:
    QLineEdit* normalBox;
    QLineEdit* lowerBox;
    QLineEdit* outsideBox;
    QLabel* savingLabel;
};

} // namespace energy
