#include "conversions/windows.h"

#include "conversions/CompFrm.h"
#include "conversions/Form13.h"
#include "conversions/Form14.h"
#include "conversions/Form26.h"
#include "conversions/Form28.h"
#include "conversions/Form30.h"
#include "conversions/Form31.h"
#include "conversions/Form7.h"
#include "conversions/Form9.h"
#include "conversions/Liquid.h"

namespace conversions {
QWidget* newEnglishToMetricWindow() { return new Form30; }
QWidget* newMetricToEnglishWindow() { return new Form31; }
QWidget* newSquareMeasureWindow() { return new Form14; }
QWidget* newCubicMeasureWindow() { return new Form13; }
QWidget* newLiquidsWindow() { return new Liquid; }
QWidget* newComputerUnitsWindow() { return new CompFrm; }
QWidget* newWeightByVolumeWindow() { return new Form28; }
QWidget* newVolumeByWeightWindow() { return new Form9; }
QWidget* newFishWeightWindow() { return new Form26; }
QWidget* newExpansionWindow() { return new Form7; }
} // namespace conversions
