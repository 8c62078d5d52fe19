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
    const double perYear = value(paymentsPerYearBox);
    const double years = value(yearsBox);
    const double n = blame(yearsBox, [&] { return mul(years, perYear); });
    paymentCountLabel->setText(formatShortest(n));

    const double rate = number(rateBox);
    const double amount = readAmount();
    const double payments = parseStrict(paymentCountLabel->text());
    // The arguments of loanPayment: amount, rate, payments per year, payments. A step beyond a
    // double that names no argument is the growth over the payments: the years'.
    paymentLabel->setText(formatShortest(blame(yearsBox, [&] {
        return blameInputs({amountBox, rateBox, paymentsPerYearBox, yearsBox},
                           [&] { return loanPayment(amount, rate, perYear, payments); });
    })));

    const double due = mul(parseStrict(paymentLabel->text()), parseStrict(paymentCountLabel->text()));
    totalDueLabel->setText(formatShortest(due));
    interestLabel->setText(formatShortest(sub(parseStrict(totalDueLabel->text()), amount)));

    interestLabel->setText(formatCurrency(parseStrict(interestLabel->text())));
    totalDueLabel->setText(formatCurrency(parseStrict(totalDueLabel->text())));
    paymentLabel->setText(formatCurrency(parseStrict(paymentLabel->text())));
}

void LoanWindow::describeTerms()
{
    describe(paymentsPerYearBox, {QStringLiteral("the number of payments per year"), {}, 1, 365});
    describe(yearsBox, {QStringLiteral("the number of years"), {}, 0, 50});
    describe(rateBox, {QStringLiteral("the rate"), QStringLiteral(" %"), 0, 40});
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
