#pragma once
// Decimal to Fraction: a typed decimal written as a fraction.
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace numbers {

class DecimalToFractionWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    DecimalToFractionWindow();

    void find();
    void clear();

private:
    QLineEdit* decimalBox;
    QLabel* fractionLabel;
};

} // namespace numbers
