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

// What a car loan finances: the price plus the sales tax, less the down payment, the trade-in
// and the rebates (the three credits added first).
double amountFinanced(double price, double salesTax, double downPayment, double tradeIn, double rebates);

} // namespace calc
