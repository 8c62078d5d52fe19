#pragma once
#include "common/calcwindow.h"

#include <QString>

class QLabel;
class QLineEdit;

namespace energy {

// Air Conditioner Size: the cooling capacity for a room from its floor width and length.
class air : public calc::CalcWindow {
    Q_OBJECT
public:
    air();

    // The recommended size for a floor area in square feet, as shown; raises a CalcError when
    // the area is beyond the range of a double.
    static QString recommendation(double area);

    void Command1_Click(); // Find
    void Command2_Click(); // Clear

private:
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLabel* Label5;
};

} // namespace energy
