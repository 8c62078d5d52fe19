#pragma once
// Fractions to Decimal: numerator divided by denominator, six decimals.
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace numbers {

class FractionToDecimalWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    FractionToDecimalWindow();

    void find();
    void clear();

private:
    QLineEdit* numeratorBox;
    QLineEdit* denominatorBox;
    QLabel* decimalLabel;
};

} // namespace numbers
