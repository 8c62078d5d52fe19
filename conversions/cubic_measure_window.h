#pragma once
#include "conversions/option_window.h"

namespace conversions {

// Cubic units of one length converted to those of another, or to gallons.
class CubicMeasureWindow : public OptionWindow {
    Q_OBJECT
public:
    CubicMeasureWindow();
    void convert(const Conversion& row) override;
    void clear();

private:
    QLineEdit* entryBox;
    QLabel* resultLabel;
};

} // namespace conversions
