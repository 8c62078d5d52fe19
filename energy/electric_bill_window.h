#pragma once
#include "common/calc_window.h"

#include <QFrame>

class QLabel;
class QLineEdit;

namespace energy {

// The picture across the top of the electric bill window: five meter dials, ten-thousands at
// the left, units at the right, neighbouring dials turning in opposite directions as on a real
// household meter. Drawn at whatever size the widget has.
class MeterDials : public QFrame {
    Q_OBJECT
public:
    explicit MeterDials(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Calculate Electric Bill: the cost of the energy used between two readings of a five-dial
// meter.
class ElectricBillWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    ElectricBillWindow();

    void find();
    void clear();

private:
    // One box per dial, ten-thousands first.
    QLineEdit* currentDials[5];
    QLineEdit* previousDials[5];
    QLineEdit* rateBox;
    QLabel* costLabel;
};

} // namespace energy
