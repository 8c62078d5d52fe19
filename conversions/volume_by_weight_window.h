#pragma once
#include "conversions/option_window.h"

namespace conversions {

// Pounds of a material to cubic feet and cubic inches.
class VolumeByWeightWindow : public OptionWindow {
    Q_OBJECT
public:
    VolumeByWeightWindow();
    void convert(const Conversion& row) override;
    void clear();

private:
    QLineEdit* poundsBox;
    QLabel* cubicFeetLabel;
    QLabel* cubicInchesLabel;
};

} // namespace conversions
