#pragma once
#include "conversions/optionwindow.h"

namespace conversions {

// Liquids: cups, pints, quarts and gallons.
class Liquid : public OptionWindow {
    Q_OBJECT
public:
    Liquid();
    void Option_Click(const Conversion& row) override;
    void Command1_Click(); // Clear

private:
    QLineEdit* Text1;
    QLabel* Label3;
};

} // namespace conversions
