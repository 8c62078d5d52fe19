#include "core/amortization.h"

#include "core/failure.h"
#include "core/input_fault.h"
#include "core/number_text.h"

#include <QtNumeric>

#include <cmath>

namespace calc {

namespace {

enum { Principal = 0, PerYear = 2, Years = 3 };

Cents plus(Cents a, Cents b)
{
    Cents r = 0;
    if (qAddOverflow(a, b, &r))
        raise(Overflow);
    return r;
}

Cents minus(Cents a, Cents b)
{
    Cents r = 0;
    if (qSubOverflow(a, b, &r))
        raise(Overflow);
    return r;
}

// The interest of a period on a balance, rounded to the cent (half away from zero).
Cents interestOn(Cents balance, double ratePerPayment)
{
    const double x = double(balance) * ratePerPayment;
    if (!(std::fabs(x) < 9e18))
        raise(Overflow);
    return std::llround(x);
}

void addTo(ScheduleSum& sum, const ScheduledPayment& p)
{
    if (sum.firstPayment == 0)
        sum.firstPayment = p.number;
    sum.lastPayment = p.number;
    sum.payment = plus(sum.payment, p.payment);
    sum.interest = plus(sum.interest, p.interest);
    sum.principal = plus(sum.principal, p.principal);
    sum.balance = p.balance;
}

} // namespace

Cents toCents(double amount)
{
    // Beyond this the 15 significant digits no longer reach the cent, and sums of them could
    // leave a qint64.
    if (!(std::fabs(amount) < 1e16))
        raise(Overflow);
    QString text = roundDecimalText(amount, 2);
    text.remove(u'.');
    return text.toLongLong();
}

Amortization amortization(double principal, double annualRate, double paymentsPerYear, double years)
{
    Amortization a;
    a.loan = loanSummary(principal, annualRate, paymentsPerYear, years);
    if (!(paymentsPerYear > 0.0))
        throw InputFault(DivisionByZero, PerYear);
    const double count = a.loan.payments;
    if (!(count > 0.0))
        throw InputFault(DivisionByZero, Years);
    if (count > MaxScheduledPayments)
        throw InputFault(Overflow, Years);
    if (!(std::fabs(principal) <= MaxScheduledAmount))
        throw InputFault(Overflow, Principal);

    // The same rate per payment as the level payment's.
    const double rate = div(annualRate, mul(100.0, paymentsPerYear));
    a.principal = toCents(principal);
    a.payment = toCents(a.loan.payment);
    const int last = int(std::ceil(count));

    // A loan owed to the borrower (a negative amount) runs as its mirror image.
    const Cents sign = a.principal < 0 ? -1 : 1;
    const Cents level = sign * a.payment;
    Cents balance = sign * a.principal;
    a.payments.reserve(last);
    for (int k = 1; k <= last; ++k) {
        ScheduledPayment p;
        p.number = k;
        p.year = int(std::ceil(k / paymentsPerYear));
        p.interest = interestOn(balance, rate);
        const Cents owed = plus(balance, p.interest);
        // The last payment, or one the level payment would overpay, pays off what is owed.
        const bool paysOff = k == last || owed <= level;
        p.payment = paysOff ? owed : level;
        p.principal = minus(p.payment, p.interest);
        balance = minus(balance, p.principal);
        p.balance = balance;
        p.payment *= sign;
        p.interest *= sign;
        p.principal *= sign;
        p.balance *= sign;
        a.payments.append(p);
        if (paysOff)
            break;
    }

    for (const ScheduledPayment& p : std::as_const(a.payments)) {
        if (a.years.isEmpty() || a.years.last().year != p.year) {
            a.years.append(ScheduleSum{});
            a.years.last().year = p.year;
        }
        addTo(a.years.last(), p);
        addTo(a.total, p);
    }

    a.dueDifference = minus(a.total.payment, toCents(a.loan.totalDue));
    a.interestDifference = minus(a.total.interest, toCents(a.loan.totalInterest));
    return a;
}

} // namespace calc
