#pragma once
// Decimal to Fraction: a typed decimal written as a fraction.
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;

namespace numbers {

class Form10 : public calc::CalcWindow {
    Q_OBJECT
public:
    Form10();

    void Command1_Click(); // Find
    void Command2_Click(); // Clear

private:
    QLineEdit* Text1;
    QLabel* Label1;
};

} // namespace numbers
