#pragma once
#include "conversions/optionwindow.h"

namespace conversions {

// Squared Conversions: square units of one length converted to those of another.
class Form14 : public OptionWindow {
    Q_OBJECT
public:
    Form14();
    void Option_Click(const Conversion& row) override;
    void Command1_Click(); // Clear

private:
    QLineEdit* Text1;
    QLabel* Label3;
};

} // namespace conversions
