#pragma once
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace energy {

// Air Conditioner Size: the cooling capacity for a room from its floor width and length.
class AirConditionerWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    AirConditionerWindow();

    void find();
    void clear();

private:
    QLineEdit* widthBox;
    QLineEdit* lengthBox;
    QLabel* sizeLabel;
};

} // namespace energy
