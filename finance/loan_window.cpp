#include "finance/loan_window.h"

#include "core/failure.h"
#include "core/loan.h"
#include "core/number_text.h"

#include <QLabel>
#include <QLineEdit>

using namespace calc;

namespace finance {

void LoanWindow::showLoan(const QLineEdit* amountBox, const std::function<double()>& readAmount)
{
    const double perYear = calculation.value(paymentsPerYearBox);
    const double years = calculation.value(yearsBox);
    calculation.write(paymentCountLabel, formatShortest(calculation.withInputs({yearsBox}, [&] {
        return paymentCount(perYear, years);
    })));

    const double rate = calculation.number(rateBox);
    const double amount = readAmount();
    const LoanSummary loan = calculation.withInputs({amountBox, rateBox, paymentsPerYearBox, yearsBox}, [&] {
        return loanSummary(amount, rate, perYear, years);
    });
    calculation.write(paymentLabel, formatCurrency(loan.payment));
    calculation.write(totalDueLabel, formatCurrency(loan.totalDue));
    calculation.write(interestLabel, formatCurrency(loan.totalInterest));
}

void LoanWindow::describeTerms()
{
    calculation.describe(paymentsPerYearBox, {QStringLiteral("the number of payments per year"), {}, 1, 365});
    calculation.describe(yearsBox, {QStringLiteral("the number of years"), {}, 0, 50});
    calculation.describe(rateBox, {QStringLiteral("the rate"), QStringLiteral(" %"), 0, 40});
}

void LoanWindow::clearLoan(QLineEdit* amountBox)
{
    for (QLineEdit* e : {rateBox, amountBox, yearsBox, paymentsPerYearBox})
        e->clear();
    for (QLabel* l : {paymentCountLabel, paymentLabel, interestLabel, totalDueLabel})
        l->clear();
    amountBox->setFocus();
}

} // namespace finance
