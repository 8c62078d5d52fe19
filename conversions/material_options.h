#pragma once
// The materials of the weight-by-volume and volume-by-weight windows, in their order on screen,
// with the option button each window gives the material. Their densities are core's.
#include "conversions/option_window.h"
#include "core/materials.h"

#include <array>
#include <cstddef>

namespace conversions {

struct MaterialOption {
    const char* caption;
    double density;           // pounds per cubic foot
    const char* weightOption; // in the weight-by-volume window
    const char* volumeOption; // in the volume-by-weight window
};

inline constexpr MaterialOption materialOptions[] = {
    {QT_TRANSLATE_NOOP("Conversion", "Iron"), calc::density::iron, "Option6", "Option1"},
    {QT_TRANSLATE_NOOP("Conversion", "Steel"), calc::density::steel, "Option1", "Option2"},
    {QT_TRANSLATE_NOOP("Conversion", "Aluminum"), calc::density::aluminum, "Option7", "Option3"},
    {QT_TRANSLATE_NOOP("Conversion", "Lead"), calc::density::lead, "Option8", "Option4"},
    {QT_TRANSLATE_NOOP("Conversion", "Water"), calc::density::water, "Option2", "Option5"},
    {QT_TRANSLATE_NOOP("Conversion", "Glass"), calc::density::glass, "Option3", "Option6"},
    {QT_TRANSLATE_NOOP("Conversion", "Gasoline"), calc::density::gasoline, "Option4", "Option7"},
    {QT_TRANSLATE_NOOP("Conversion", "Air"), calc::density::air, "Option5", "Option8"},
    {QT_TRANSLATE_NOOP("Conversion", "Oxygen"), calc::density::oxygen, "Option9", "Option9"},
    {QT_TRANSLATE_NOOP("Conversion", "Wood, Pine"), calc::density::pine, "Option10", "Option10"},
    {QT_TRANSLATE_NOOP("Conversion", "Wood, Oak"), calc::density::oak, "Option11", "Option11"},
};
inline constexpr std::size_t materialCount = std::size(materialOptions);

// Pounds from cubic feet, three decimals.
constexpr std::array<Conversion, materialCount> weightConversions()
{
    std::array<Conversion, materialCount> t{};
    for (std::size_t i = 0; i < materialCount; ++i) {
        const MaterialOption& m = materialOptions[i];
        t[i] = {m.weightOption, m.caption, calc::cubicFeetToPounds(m.density), 3};
    }
    return t;
}

// Cubic feet from pounds, four decimals.
constexpr std::array<Conversion, materialCount> volumeConversions()
{
    std::array<Conversion, materialCount> t{};
    for (std::size_t i = 0; i < materialCount; ++i) {
        const MaterialOption& m = materialOptions[i];
        t[i] = {m.volumeOption, m.caption, calc::poundsToCubicFeet(m.density), 4};
    }
    return t;
}

} // namespace conversions
