#pragma once
// Fractions to Decimal: numerator divided by denominator, six decimals.
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;

namespace numbers {

class Form11 : public calc::CalcWindow {
    Q_OBJECT
public:
    Form11();

    void Command2_Click(); // Find
    void Command3_Click(); // Clear

private:
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLabel* Label3;
};

} // namespace numbers
