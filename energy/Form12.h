#pragma once
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;

namespace energy {

// What an Appliance Will Cost You: the monthly cost of an appliance, its price spread over a
// fifteen-year life plus the electricity it uses.
class Form12 : public calc::CalcWindow {
    Q_OBJECT
public:
    Form12();

    void Label4_Click();   // "Table": shows the wattage list
    void Command1_Click(); // Find
    void Command3_Click(); // Clear

    // A choice in the wattage list: the wattage box takes it and the cost shown, which
    // belonged to the wattage before, goes.
    void setWattage(const QString& watts);

private:
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLabel* Label1;
};

} // namespace energy
