#pragma once
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;

namespace energy {

// Energy Savings - Heat: the share of heating energy saved by a lower thermostat setting.
class heat : public calc::CalcWindow {
    Q_OBJECT
public:
    heat();

    void Command1_Click(); // Find
    void Command2_Click(); // Clear

private:
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLabel* Label7;
};

} // namespace energy
