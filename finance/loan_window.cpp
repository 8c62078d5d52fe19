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
    paymentCountLabel->setText(format_shortest(n));

    const double rate = number(rateBox);
    const double amount = readAmount();
    const double payments = parse_strict(paymentCountLabel->text());
    // The arguments of loanPayment: amount, rate, payments per year, payments. A step beyond a
    // double that names no argument is the growth over the payments: the years'.
    paymentLabel->setText(format_shortest(blame(yearsBox, [&] {
        return blameInputs({amountBox, rateBox, paymentsPerYearBox, yearsBox},
                           [&] { return loanPayment(amount, rate, perYear, payments); });
    })));

    const double due = mul(parse_strict(paymentLabel->text()), parse_strict(paymentCountLabel->text()));
    totalDueLabel->setText(format_shortest(due));
    interestLabel->setText(format_shortest(sub(parse_strict(totalDueLabel->text()), amount)));

    interestLabel->setText(format_currency(parse_strict(interestLabel->text())));
    totalDueLabel->setText(format_currency(parse_strict(totalDueLabel->text())));
    paymentLabel->setText(format_currency(parse_strict(paymentLabel->text())));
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
