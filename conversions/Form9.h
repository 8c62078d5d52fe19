#pragma once
#include "conversions/optionwindow.h"

namespace conversions {

// Find Volume of an Object by Weight: pounds of a material to cubic feet and cubic inches.
class Form9 : public OptionWindow {
    Q_OBJECT
public:
    Form9();
    void Option_Click(const Conversion& row) override;
    void Command2_Click(); // Clear

private:
    QLineEdit* Text1;
    QLabel* Label4;
    QLabel* Label5;
};

} // namespace conversions
