#pragma once
// Fraction Arithmetic: two typed fractions added, subtracted, multiplied or divided; the result
// as a decimal and as a fraction. Choosing an operation computes at once, and so does typing
// while one is chosen.
#include "common/calc_window.h"
#include "core/fraction_arithmetic.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace numbers {

class FractionArithmeticWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    FractionArithmeticWindow();

    void calculate(calc::FractionOperation op);
    void clear();

private:
    QLineEdit* firstNumeratorBox;
    QLineEdit* firstDenominatorBox;
    QLineEdit* secondNumeratorBox;
    QLineEdit* secondDenominatorBox;
    QRadioButton* addOption;
    QRadioButton* subtractOption;
    QRadioButton* multiplyOption;
    QRadioButton* divideOption;
    QRadioButton* noOperationOption; // hidden, chosen while no operation is
    QLabel* decimalLabel;
    QLabel* fractionLabel;
    int fractions = 0; // the four boxes and the two results
};

} // namespace numbers
