#pragma once
// Air Conditioner Size: the cooling capacity for a room from its floor.

namespace calc {

// The b.t.u. of cooling for a floor `width` by `length` feet: 6,000 below 300 square feet,
// 12,000 up to 500, and 12,000 for each 500 above that. The ranges overlap and the last one
// that holds decides: an area from 299 up to 300, or above 500 and below 501, gets 12,000. A
// floor too big for a number raises CalcError 6.
double airConditionerBtu(double width, double length);

} // namespace calc
