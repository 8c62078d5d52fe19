#pragma once
// The amortization schedule of a loan as a bank keeps it: payment by payment in whole cents, the
// interest of each period on the balance rounded to the cent, the level payment the loan window
// shows, and a last payment that leaves the balance at exactly 0. Yearly subtotals and totals,
// and how the totals differ from the loan window's Total Due and Total Interest.
#include "core/loan.h"

#include <QList>
#include <QtGlobal>

namespace calc {

// An amount of money in whole cents.
using Cents = qint64;

// The most payments a schedule lists (365 a year for 50 years fit).
inline constexpr int MaxScheduledPayments = 20000;
// The largest amount borrowed, in either sign, whose schedule is worked out: its cents, and the
// sums of them, stay exact.
inline constexpr double MaxScheduledAmount = 1e13;

struct ScheduledPayment {
    int number = 0; // from 1
    int year = 0;   // the year of the loan it falls in, from 1
    Cents payment = 0;
    Cents interest = 0;
    Cents principal = 0; // the part of the payment that repays the loan
    Cents balance = 0;   // what is owed after it
    bool operator==(const ScheduledPayment&) const = default;
};

// Payments added up: those of one year, or all of them.
struct ScheduleSum {
    int year = 0; // 0 for the whole loan
    int firstPayment = 0;
    int lastPayment = 0;
    Cents payment = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents balance = 0; // after its last payment
    bool operator==(const ScheduleSum&) const = default;
};

struct Amortization {
    LoanSummary loan;     // what the loan window shows for the same terms
    Cents principal = 0;  // the amount borrowed, to the cent
    Cents payment = 0;    // the level payment: the window's, to the cent
    QList<ScheduledPayment> payments;
    QList<ScheduleSum> years;
    ScheduleSum total;
    // The schedule's total of payments and of interest less the window's Total Due and Total
    // Interest as shown (to the cent).
    Cents dueDifference = 0;
    Cents interestDifference = 0;

    // Whether the last payment differs from the level one: it pays off what is left.
    bool lastAdjusted() const { return !payments.isEmpty() && payments.last().payment != payment; }
};

// The schedule of the loan that calc::loanSummary works out from the same arguments, at the
// same rate per payment, annualRate / (100 * paymentsPerYear). Every payment but the last is the
// level payment rounded to the cent; the last one is what is left with its interest, so the
// balance ends at 0 and the principal parts add up to the amount borrowed. A fractional number
// of payments (27.6) ends with a part payment (the 28th). A loan whose rounded payment pays it
// off early ends there. A negative amount borrowed gives the same schedule with every amount
// negative. Payment k falls in year ceil(k / paymentsPerYear).
//
// Raises what loanSummary raises, and calc::InputFault naming the argument at fault (0 principal,
// 3 years, 2 paymentsPerYear): error 11 for no payments or no payments per year, error 6 for
// more than MaxScheduledPayments payments, or an amount beyond MaxScheduledAmount. Sums beyond
// the cents a schedule holds raise CalcError 6.
Amortization amortization(double principal, double annualRate, double paymentsPerYear, double years);

// An amount as shown in a currency form with cents: rounded half away from zero at the cent
// from its 15 significant digits (formatCurrency's rounding). Raises CalcError 6 beyond what
// whole cents hold exactly.
Cents toCents(double amount);
// Cents as the amount they are.
inline double fromCents(Cents c) { return double(c) / 100.0; }

} // namespace calc
