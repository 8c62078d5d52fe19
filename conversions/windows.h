#pragma once
// The conversion windows, one factory each: the shell's catalogue rows name them.
#include <QWidget>

namespace conversions {
QWidget* newEnglishToMetricWindow();
QWidget* newMetricToEnglishWindow();
QWidget* newSquareMeasureWindow();
QWidget* newCubicMeasureWindow();
QWidget* newLiquidsWindow();
QWidget* newComputerUnitsWindow();
QWidget* newWeightByVolumeWindow();
QWidget* newVolumeByWeightWindow();
QWidget* newFishWeightWindow();
QWidget* newExpansionWindow();
} // namespace conversions
