#pragma once
// Wage statistics: what share of the gross earnings a withholding takes.

namespace calc {

// The withholding as a percent of the gross earnings. A gross of 0 raises calc::InputFault 11
// naming argument 1 (the gross), as does a share beyond a double (6); a percent beyond a
// double raises CalcError 6.
double withheldPercent(double withheld, double gross);

} // namespace calc
