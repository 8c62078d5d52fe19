#pragma once
#include "conversions/option_window.h"

namespace conversions {

// Square units of one length converted to those of another.
class SquareMeasureWindow : public OptionWindow {
    Q_OBJECT
public:
    SquareMeasureWindow();
    void convert(const Conversion& row) override;
    void clear();

private:
    QLineEdit* entryBox;
    QLabel* resultLabel;
};

} // namespace conversions
