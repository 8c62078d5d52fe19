/*
 * Holds the loan steps that the home and auto loan windows share. showLoan writes the number of
 * payments, then reads the rate and the amount and writes the payment, the total due and the
 * interest. find runs the window's findLoan inside compute. showSchedule runs the same findLoan,
 * checks the loan against the schedule's limits, builds the amortization and, only if all of that
 * succeeds, hands the terms and payments to the schedule window. addScheduleButton must run first,
 * because it records which box holds the amount.
 */
#include "finance/loan_window.h"

#include "core/failure.h"
#include "core/loan.h"
#include "core/amortization.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "common/workspace.h"
#include "finance/schedule_window.h"
#include "finance/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <optional>

using namespace calc;

namespace finance {

LoanWindow::Terms LoanWindow::showLoan(const QLineEdit* amountBox, const std::function<double()>& readAmount)
{
    const double perYear = calculation.value(paymentsPerYearBox);
    const double years = calculation.value(yearsBox);
    // A failing payment count is blamed on the years box alone.
    calculation.write(paymentCountLabel, formatShortest(calculation.withInputs({yearsBox}, [&] {
        return paymentCount(perYear, years);
    })));

    const double rate = calculation.number(rateBox);
    // The rate is read before the amount, so the rate box is read and checked first.
    const double amount = readAmount();
    // A failure of the summary is blamed on all four boxes together.
    const LoanSummary loan = calculation.withInputs({amountBox, rateBox, paymentsPerYearBox, yearsBox}, [&] {
        return loanSummary(amount, rate, perYear, years);
    });
    calculation.write(paymentLabel, formatCurrency(loan.payment));
    calculation.write(totalDueLabel, formatCurrency(loan.totalDue));
    calculation.write(interestLabel, formatCurrency(loan.totalInterest));
    // The terms as read are what showSchedule lists.
    return {amount, rate, perYear, years};
}

void LoanWindow::find()
{
    calculation.compute([&] { findLoan(); });
}

QPushButton* LoanWindow::addScheduleButton(QRect r, const QLineEdit* amountBox, const QString& amountWord)
{
    // Keeps the amount box and its word for showSchedule; a later call replaces them.
    scheduledAmountBox_ = amountBox;
    amountWord_ = amountWord;
    QPushButton* b = ui::button(this, "cmdSchedule", tr(" Schedule"), r);
    b->setToolTip(tr("Every payment of the loan, with its interest and the balance left"));
    connect(b, &QPushButton::clicked, this, &LoanWindow::showSchedule);
    return b;
}

void LoanWindow::showSchedule()
{
    // Declared outside compute so that its results are still there after the lambda returns.
    Terms terms;
    std::optional<Amortization> schedule;
    calculation.compute([&] {
        terms = findLoan();
        // What a schedule cannot list, said in its own words rather than as an overflow.
        if (std::fabs(paymentCount(terms.perYear, terms.years)) > MaxScheduledPayments)
            calculation.fail(QList<const QLineEdit*>{yearsBox},
                             tr("a schedule lists up to %1 payments").arg(QLocale().toString(MaxScheduledPayments)));
        if (std::fabs(terms.amount) > MaxScheduledAmount)
            calculation.fail(QList<const QLineEdit*>{scheduledAmountBox_},
                             tr("a schedule is for amounts up to %1").arg(formatCurrency(MaxScheduledAmount)));
        // schedule is set only when every step before it succeeded, so it is still empty after any
        // failure and the return below skips the window.
        schedule = calculation.withInputs({scheduledAmountBox_, rateBox, paymentsPerYearBox, yearsBox}, [&] {
            return amortization(terms.amount, terms.rate, terms.perYear, terms.years);
        });
    });
    if (!schedule)
        return;
    // show may give no window, in which case nothing is listed.
    if (auto* w = ui::Workspace::show<ScheduleWindow>(newScheduleWindow))
        w->showSchedule({windowTitle(), amountWord_, terms.amount, terms.rate, terms.perYear, terms.years}, *schedule);
}

void LoanWindow::describeTerms()
{
    // Ranges: 1 to 365 payments a year, 0 to 50 years, and a rate of 0 to 40 percent.
    calculation.describe(paymentsPerYearBox, {tr("the number of payments per year"), {}, 1, 365});
    calculation.describe(yearsBox, {tr("the number of years"), {}, 0, 50});
    calculation.describe(rateBox, {tr("the rate"), QStringLiteral(" %"), 0, 40});
}

void LoanWindow::clearLoan(QLineEdit* amountBox)
{
    // The terms are emptied, not refilled with the presets the windows start with.
    for (QLineEdit* e : {rateBox, amountBox, yearsBox, paymentsPerYearBox})
        e->clear();
    for (QLabel* l : {paymentCountLabel, paymentLabel, interestLabel, totalDueLabel})
        l->clear();
    // The cursor goes to the amount box, ready for a new loan.
    amountBox->setFocus();
}

} // namespace finance
