#pragma once
// "Cost of Driving Your calc::Car": what owning a car costs per mile and over the years owned.
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace finance {

class AutoCostsWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    AutoCostsWindow();

private:
    void find();
    void clear();

    QLineEdit* priceBox; // with the loan's interest
    QLineEdit* tradeInBox;
    QLineEdit* milesBox; // per year
    QLineEdit* upkeepBox; // maintenance per year
    QLineEdit* yearsBox;
    QLineEdit* fuelPriceBox; // per gallon
    QLineEdit* mpgBox;
    QLabel* actualCostLabel;
    QLabel* fuelCostLabel;
    QLabel* costPerMileLabel;
};

} // namespace finance
