/*
 * Gives each conversion window a factory that makes a new window of its class and returns it as a
 * plain QWidget. Callers need only this header, not the window classes themselves.
 */
#include "conversions/windows.h"

#include "conversions/computer_units_window.h"
#include "conversions/cubic_measure_window.h"
#include "conversions/english_to_metric_window.h"
#include "conversions/expansion_window.h"
#include "conversions/fish_weight_window.h"
#include "conversions/liquids_window.h"
#include "conversions/metric_to_english_window.h"
#include "conversions/square_measure_window.h"
#include "conversions/volume_by_weight_window.h"
#include "conversions/weight_by_volume_window.h"

using namespace calc;

namespace conversions {
// Each factory makes a new window with no parent on every call, so the caller must give it a
// parent or delete it.
QWidget* newEnglishToMetricWindow() { return new EnglishToMetricWindow; }
QWidget* newMetricToEnglishWindow() { return new MetricToEnglishWindow; }
QWidget* newSquareMeasureWindow() { return new SquareMeasureWindow; }
QWidget* newCubicMeasureWindow() { return new CubicMeasureWindow; }
QWidget* newLiquidsWindow() { return new LiquidsWindow; }
QWidget* newComputerUnitsWindow() { return new ComputerUnitsWindow; }
QWidget* newWeightByVolumeWindow() { return new WeightByVolumeWindow; }
QWidget* newVolumeByWeightWindow() { return new VolumeByWeightWindow; }
QWidget* newFishWeightWindow() { return new FishWeightWindow; }
QWidget* newExpansionWindow() { return new ExpansionWindow; }
} // namespace conversions
