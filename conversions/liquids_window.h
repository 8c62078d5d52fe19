#pragma once
#include "conversions/option_window.h"

namespace conversions {

// Cups, pints, quarts and gallons.
class LiquidsWindow : public OptionWindow {
    Q_OBJECT
public:
    LiquidsWindow();
    void convert(const Conversion& row) override;
    void clear();

private:
    QLineEdit* entryBox;
    QLabel* resultLabel;
};

} // namespace conversions
