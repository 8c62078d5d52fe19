#pragma once
#include "common/calcwindow.h"

class QLabel;
class QRadioButton;

namespace energy {

// Attic Insulation: how many times better an attic holds its heat when insulation is added
// to what is already there, looked up in a fixed table.
class attic : public calc::CalcWindow {
    Q_OBJECT
public:
    attic();

    // The factor text for existing insulation row (0 None, 1 R11, 2 R13, 3 R19, 4 R22) and
    // added insulation column (0 R11, 1 R13, 2 R19, 3 R22).
    static QString factor(int existing, int added);

    void Add_Click(int added); // Command1 to Command4
    void Command5_Click();     // Clear

private:
    QRadioButton* existing_[5];
    QLabel* Label6;
};

} // namespace energy
