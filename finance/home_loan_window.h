#pragma once
// "Home Loan": the level payment of an amortized loan, its total and its interest.
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace finance {

class HomeLoanWindow : public calc::CalcWindow {
    Q_OBJECT
public:
    HomeLoanWindow();

private:
    void find();
    void clear();

    QLineEdit* paymentsPerYearBox;
    QLineEdit* yearsBox;
    QLineEdit* rateBox;
    QLineEdit* principalBox;
    QLabel* paymentCountLabel;
    QLabel* paymentLabel;
    QLabel* interestLabel;
    QLabel* totalDueLabel;
};

} // namespace finance
