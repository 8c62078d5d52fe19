#pragma once
#include "conversions/optionwindow.h"

namespace conversions {

// Cubic Conversions: cubic units of one length converted to those of another, or to gallons.
class Form13 : public OptionWindow {
    Q_OBJECT
public:
    Form13();
    void Option_Click(const Conversion& row) override;
    void Command2_Click(); // Clear

private:
    QLineEdit* Text1;
    QLabel* Label2;
};

} // namespace conversions
