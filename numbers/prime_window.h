#pragma once
// Prime Numbers: whether a typed whole number is prime.
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace numbers {

class PrimeWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    PrimeWindow();

    void find();
    void clear();

private:
    QLineEdit* numberBox;
    QLabel* verdictLabel;
};

} // namespace numbers
