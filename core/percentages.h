#pragma once
// Percentages: the sentence "part is percent % of whole", solved for one of its numbers from
// the other two. A division by a number that is 0, or a quotient beyond a double, raises
// calc::InputFault naming the divisor by its place among the arguments (0 first, 1 second);
// any other step beyond a double raises CalcError 6.
namespace calc {

// 100 x (part / whole); faults name `whole` (1).
double percentOf(double part, double whole);
// whole / 100 x percent.
double partOf(double whole, double percent);
// part / (percent / 100); faults name `percent` (1).
double wholeOf(double part, double percent);

} // namespace calc
