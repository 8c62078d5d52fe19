#pragma once
// "Auto Loan": the home loan's payment on the amount financed for a car: its price plus the
// sales tax, less the down payment, the trade-in and the rebates.
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace finance {

class AutoLoanWindow : public calc::CalcWindow {
    Q_OBJECT
public:
    AutoLoanWindow();

private:
    void find();
    void clear();

    QLineEdit* paymentsPerYearBox;
    QLineEdit* yearsBox;
    QLineEdit* rateBox;
    QLineEdit* priceBox;
    QLineEdit* salesTaxBox;
    QLineEdit* downPaymentBox;
    QLineEdit* tradeInBox;
    QLineEdit* rebatesBox;
    QLabel* paymentCountLabel;
    QLabel* paymentLabel;
    QLabel* interestLabel;
    QLabel* totalDueLabel;
};

} // namespace finance
