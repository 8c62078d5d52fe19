#include "core/loan.h"

#include "core/input_fault.h"
#include "core/number_text.h"

#include <cmath>

namespace calc {

double loanPayment(double principal, double annualRate, double paymentsPerYear, double payments)
{
    enum { Rate = 1, PerYear = 2, Payments = 3 };
    if (paymentsPerYear == 0.0) // no rate per payment
        throw calc::InputFault(calc::DivisionByZero, PerYear);
    // 100 * paymentsPerYear is 1200 exactly for monthly payments, so the monthly rate is
    // annualRate / 1200 to the last bit.
    const double perPayment = calc::div(annualRate, calc::mul(100.0, paymentsPerYear));
    const double growth = calc::pow(calc::add(perPayment, 1.0), payments);
    if (growth == 1.0) { // the formula would divide by zero
        if (payments == 0.0 || annualRate == 0.0)
            throw calc::InputFault(calc::DivisionByZero, payments == 0.0 ? Payments : Rate);
        // A rate per payment too small to add to 1: from a tiny rate, or from more payments a
        // year than a calculator handles, whichever lies further from the ordinary (a rate
        // near 1 %, a count near 1).
        const bool tinyRate = -std::log10(std::fabs(annualRate)) >= std::log10(std::fabs(paymentsPerYear));
        throw calc::InputFault(tinyRate ? calc::DivisionByZero : calc::Overflow, tinyRate ? Rate : PerYear);
    }
    const double top = calc::mul(calc::mul(principal, annualRate), growth);
    const double bottom = calc::mul(calc::sub(growth, 1.0), calc::mul(100.0, paymentsPerYear));
    return calc::div(top, bottom);
}

double paymentCount(double paymentsPerYear, double years)
{
    return roundShortest(calc::mul(years, paymentsPerYear));
}

LoanSummary loanSummary(double principal, double annualRate, double paymentsPerYear, double years)
{
    enum { Years = 3 };
    LoanSummary s{};
    // loanPayment names its inputs by the same places, its payments (3) being the years'.
    s.payments = calc::blameInput(Years, [&] { return paymentCount(paymentsPerYear, years); });
    s.payment = roundShortest(calc::blameInput(Years, [&] {
        return loanPayment(principal, annualRate, paymentsPerYear, s.payments);
    }));
    s.totalDue = roundShortest(calc::mul(s.payment, s.payments));
    s.totalInterest = roundShortest(calc::sub(s.totalDue, principal));
    return s;
}

double amountFinanced(double price, double salesTax, double downPayment, double tradeIn, double rebates)
{
    const double credits = calc::add(calc::add(downPayment, tradeIn), rebates);
    return calc::sub(calc::add(price, salesTax), credits);
}

} // namespace calc
