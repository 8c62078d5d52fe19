#pragma once
// What the home and auto loan windows share: the loan terms (payments per year, years, rate),
// the four results, and the steps from the amount borrowed to the payment and the totals.
#include "common/calc_window.h"

#include <QRect>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace finance {

class LoanWindow : public ui::CalcWindow {
    Q_OBJECT
protected:
    using ui::CalcWindow::CalcWindow;

    // The terms a Find read: the amount borrowed, the rate, the payments a year, the years.
    struct Terms {
        double amount = 0;
        double rate = 0;
        double perYear = 0;
        double years = 0;
    };

    // Inside compute(): shows the number of payments, then reads the rate and the amount
    // borrowed (readAmount, whose failures are amountBox's), and shows the payment, the total
    // due and the interest (calc::loanSummary) in the user's currency form.
    Terms showLoan(const QLineEdit* amountBox, const std::function<double()>& readAmount);
    // The steps of the window's Find, inside compute(): shows the loan and gives its terms.
    virtual Terms findLoan() = 0;
    void find();
    // The Schedule button: runs Find, then shows the schedule of the loan in the schedule
    // window, or marks the box to blame where it cannot be listed. amountWord says what the
    // amount is ("borrowed").
    QPushButton* addScheduleButton(QRect r, const QLineEdit* amountBox, const QString& amountWord);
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

private:
    void showSchedule();

    const QLineEdit* scheduledAmountBox_ = nullptr;
    QString amountWord_;
};

} // namespace finance
