#pragma once
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace energy {

// What an Appliance Will Cost You: the monthly cost of an appliance, its price spread over a
// fifteen-year life plus the electricity it uses.
class ApplianceCostWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    ApplianceCostWindow();

    void showWattageTable();
    void find();
    void clear();

    // A choice in the wattage table: the wattage box takes it and the cost shown, which
    // belonged to the wattage before, goes.
    void setWattage(const QString& watts);

private:
    QLineEdit* priceBox;
    QLineEdit* wattageBox;
    QLineEdit* rateBox;
    QLineEdit* hoursBox;
    QLabel* costLabel;
};

} // namespace energy
