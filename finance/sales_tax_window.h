#pragma once
// "Sales Tax": a percentage sales tax on a price, and the price with the tax.
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace finance {

class SalesTaxWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    SalesTaxWindow();

private:
    void find();
    void clear();

    QLineEdit* priceBox;
    QLineEdit* rateBox;
    QLabel* taxLabel;
    QLabel* totalLabel;
};

} // namespace finance
