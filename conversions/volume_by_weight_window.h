#pragma once
#include "conversions/option_window.h"

namespace conversions {

// Pounds of a material to cubic feet and cubic inches.
class VolumeByWeightWindow : public OptionWindow {
    Q_OBJECT
public:
    VolumeByWeightWindow();
    // The cubic feet of the row, and the cubic inches from them.
    void convert(const Conversion& row) override;

private:
    QLineEdit* poundsBox;
    QLabel* cubicFeetLabel;
    QLabel* cubicInchesLabel;
};

} // namespace conversions
