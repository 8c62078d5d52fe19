#pragma once
// "Auto Loan": the home loan's payment on the amount financed for a car: its price plus the
// sales tax, less the down payment, the trade-in and the rebates.
#include "finance/loan_window.h"

class QLabel;
class QLineEdit;

namespace finance {

class AutoLoanWindow : public LoanWindow {
    Q_OBJECT
public:
    AutoLoanWindow();

private:
    Terms findLoan() override;
    void clear();

    QLineEdit* priceBox;
    QLineEdit* salesTaxBox;
    QLineEdit* downPaymentBox;
    QLineEdit* tradeInBox;
    QLineEdit* rebatesBox;
};

} // namespace finance
