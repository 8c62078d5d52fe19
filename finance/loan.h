#pragma once
// The level payment of an amortized loan, shared by the home and auto loan windows. Every step
// uses the checked arithmetic, so a zero divisor or an overflow raises CalcError.

namespace finance::loan {

// The growth factor (1 + i)^n of n payments at the rate per payment
// i = annualRate / (100 * paymentsPerYear); annualRate is in percent (8.0 means 8 %).
double growth(double annualRate, double paymentsPerYear, double payments);

// The payment per period: principal * annualRate * growth / ((growth - 1) * 100 * paymentsPerYear),
// the products taken left to right. A growth of 1 (no payments, or a rate of 0) raises.
double payment(double principal, double annualRate, double paymentsPerYear, double growth);

} // namespace finance::loan
