#pragma once
// The base of the shape windows (area, volume, perimeter, circumference): every result is one
// measure worked out from a few inputs, each read by its leading number.
#include "common/calcwindow.h"

#include <QLineEdit>

#include <initializer_list>

namespace geometry {

class MeasureWindow : public calc::CalcWindow {
    Q_OBJECT
public:
    using calc::CalcWindow::CalcWindow;

protected:
    // Inside compute(): writes the measure worked out from these inputs into a result box or
    // label with the given decimals. A measure beyond the range of a double ends the run
    // (CalcError 6), the fault of the input of the largest size: the one too big for this
    // calculator.
    void showMeasure(QWidget* result, double measure, int decimals,
                     std::initializer_list<const QLineEdit*> from);
};

} // namespace geometry
