#pragma once
#include "conversions/option_window.h"

namespace conversions {

// Bits, nibbles, bytes, kilobytes, megabytes and gigabytes.
class ComputerUnitsWindow : public OptionWindow {
    Q_OBJECT
public:
    ComputerUnitsWindow();
    void convert(const Conversion& row) override;
    void clear();

private:
    QLineEdit* entryBox;
    QLabel* resultLabel;
};

} // namespace conversions
