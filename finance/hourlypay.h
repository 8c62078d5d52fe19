#pragma once
// The inputs of the actual hourly pay calculator, shared by the calculator and its help page.

#include <array>

namespace finance {

struct HourlyPayInput {
    const char* caption; // the caption beside the box
    const char* help;    // what the help page says about it
};

// The eight inputs, in the order of the boxes Text1 .. Text8.
const std::array<HourlyPayInput, 8>& hourlyPayInputs();

} // namespace finance
