#pragma once
// What the home and auto loan windows share: the loan terms (payments per year, years, rate),
// the four results, and the steps from the amount borrowed to the payment and the totals.
#include "common/calc_window.h"

#include <functional>

class QLabel;
class QLineEdit;

namespace finance {

class LoanWindow : public ui::CalcWindow {
    Q_OBJECT
protected:
    using ui::CalcWindow::CalcWindow;

    // Inside compute(): shows the number of payments, then reads the rate and the amount
    // borrowed (readAmount, whose failures are amountBox's), and shows the payment, the total
    // due and the interest (calc::loanSummary) in the user's currency form.
    void showLoan(const QLineEdit* amountBox, const std::function<double()>& readAmount);
    // Declares what the terms hold: their names in a failure's reason and their plausible values.
    void describeTerms();
    // Empties the terms, the amount box and the results, and puts the cursor in the amount box.
    void clearLoan(QLineEdit* amountBox);

    QLineEdit* paymentsPerYearBox = nullptr;
    QLineEdit* yearsBox = nullptr;
    QLineEdit* rateBox = nullptr;
    QLabel* paymentCountLabel = nullptr;
    QLabel* paymentLabel = nullptr;
    QLabel* interestLabel = nullptr;
    QLabel* totalDueLabel = nullptr;
};

} // namespace finance
