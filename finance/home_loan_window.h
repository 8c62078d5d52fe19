#pragma once
// "Home Loan": the level payment of an amortized loan, its total and its interest.
#include "finance/loan_window.h"

class QLabel;
class QLineEdit;

namespace finance {

class HomeLoanWindow : public LoanWindow {
    Q_OBJECT
public:
    HomeLoanWindow();

private:
    Terms findLoan() override;
    void clear();

    QLineEdit* principalBox;
};

} // namespace finance
