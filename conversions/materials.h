#pragma once
// The densities behind the weight and volume windows, in pounds per cubic foot, in their order on
// screen, with the option button each window gives the material.
#include "conversions/optionwindow.h"

#include <array>
#include <cstddef>

namespace conversions {

struct Material {
    const char* caption;
    double density;
    const char* weightOption; // in the weight-by-volume window
    const char* volumeOption; // in the volume-by-weight window
};

inline constexpr Material materials[] = {
    {"Iron", 490, "Option6", "Option1"},
    {"Steel", 487, "Option1", "Option2"},
    {"Aluminum", 169, "Option7", "Option3"},
    {"Lead", 705, "Option8", "Option4"},
    {"Water", 62.4, "Option2", "Option5"},
    {"Glass", 162, "Option3", "Option6"},
    {"Gasoline", 42, "Option4", "Option7"},
    {"Air", 0.0807, "Option5", "Option8"},
    {"Oxygen", 0.0892, "Option9", "Option9"},
    {"Wood, Pine", 30, "Option10", "Option10"},
    {"Wood, Oak", 51, "Option11", "Option11"},
};
inline constexpr std::size_t materialCount = std::size(materials);

// Pounds from cubic feet: volume times density, three decimals.
constexpr std::array<Conversion, materialCount> weightTable()
{
    std::array<Conversion, materialCount> t{};
    for (std::size_t i = 0; i < materialCount; ++i)
        t[i] = {materials[i].weightOption, materials[i].caption, times(materials[i].density), 3};
    return t;
}

// Cubic feet from pounds: weight over density, four decimals.
constexpr std::array<Conversion, materialCount> volumeTable()
{
    std::array<Conversion, materialCount> t{};
    for (std::size_t i = 0; i < materialCount; ++i)
        t[i] = {materials[i].volumeOption, materials[i].caption, over(materials[i].density), 4};
    return t;
}

} // namespace conversions
