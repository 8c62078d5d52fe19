/*
 * Maps each form key to a factory that builds its conversion window. The factory then gives the
 * window that key as its objectName and a fixed English caption as its window title.
 */
#include "conversions/forms.h"

#include "conversions/windows.h"

namespace conversions {

// Transitional, until the catalogue builds these windows from conversions/windows.h and names
// them from its rows.
calc::FormMap forms()
{
    // named captures the factory and both literal strings by value, so each returned closure can
    // outlive this call.
    auto named = [](QWidget* (*factory)(), const char* name, const char* caption) -> calc::FormFactory {
        return [=] {
            QWidget* w = factory();
            w->setObjectName(QLatin1String(name));
            // The caption goes through QLatin1String, not tr, so window titles stay English.
            w->setWindowTitle(QLatin1String(caption));
            return w;
        };
    };
    return {
        {"Form30", named(newEnglishToMetricWindow, "Form30", "English to Metric Conversion")},
        {"Form31", named(newMetricToEnglishWindow, "Form31", "Metric to English Conversion")},
        {"Form14", named(newSquareMeasureWindow, "Form14", "Squared Conversions")},
        {"Form13", named(newCubicMeasureWindow, "Form13", "Cubic Conversions")},
        {"Liquid", named(newLiquidsWindow, "Liquid", "Liquids")},
        {"CompFrm", named(newComputerUnitsWindow, "CompFrm", "Computer Conversions")},
        {"Form28", named(newWeightByVolumeWindow, "Form28", "Find Weight of an Object by Volume")},
        {"Form9", named(newVolumeByWeightWindow, "Form9", "Find Volume of an Object by Weight")},
        {"Form26", named(newFishWeightWindow, "Form26", "Fish Weight by Length")},
        {"Form7", named(newExpansionWindow, "Form7", "Expansion")},
    };
}

} // namespace conversions
