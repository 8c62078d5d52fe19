#pragma once
// A price with a percentage added (sales tax) or taken off (a mark-down).

namespace calc {

struct SalesTax {
    double tax;   // price * percent / 100
    double total; // the price plus the unrounded tax
};
// The sales tax at `percent` on a price, and the price with it. The total adds the unrounded
// tax, so the two amounts rounded to cents need not add up.
SalesTax salesTax(double price, double percent);

// The price less `percent` of it.
double markedDown(double price, double percent);

} // namespace calc
