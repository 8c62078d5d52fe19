#pragma once
// The level payment of an amortized loan, shared by the home and auto loan windows. Every step
// uses the checked arithmetic, so a zero divisor or an overflow raises CalcError.

namespace calc {

// The payment per period of `payments` payments at annualRate percent a year (8.0 means 8 %),
// paid paymentsPerYear times a year, with the growth factor g = (1 + i)^payments of the rate
// per payment i = annualRate / (100 * paymentsPerYear):
//     principal * annualRate * g / ((g - 1) * 100 * paymentsPerYear),
// the products taken left to right. Where no payment can be worked out, calc::InputFault 11
// names the argument at fault: 2 (paymentsPerYear) when it is 0; 3 (payments) when there are
// none; 1 (annualRate) when the rate leaves the growth at 1. A growth or payment beyond a
// double raises CalcError 6 with no input at fault.
double loanPayment(double principal, double annualRate, double paymentsPerYear, double payments);

// The number of payments, years times payments a year, as shown: to 15 significant digits.
double paymentCount(double paymentsPerYear, double years);

// What a loan window shows: the number of payments, the payment, the total due and the total
// interest. Each is the value as shown to 15 significant digits, and each works from the ones
// before it as shown: the payment from the count, the total due from the payment and the count,
// the interest from the total due less the principal. A step that fails because of one input
// raises calc::InputFault naming its place in the arguments (0 principal, 1 annualRate,
// 2 paymentsPerYear, 3 years): a count or growth beyond a double is the years' fault; the
// totals beyond a double raise CalcError 6.
struct LoanSummary {
    double payments;
    double payment;
    double totalDue;
    double totalInterest;
};
LoanSummary loanSummary(double principal, double annualRate, double paymentsPerYear, double years);

// What a car loan finances: the price plus the sales tax, less the down payment, the trade-in
// and the rebates (the three credits added first).
double amountFinanced(double price, double salesTax, double downPayment, double tradeIn, double rebates);

} // namespace calc
