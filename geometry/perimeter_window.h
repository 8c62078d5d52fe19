#pragma once
// The Perimeter window: the perimeter of a rectangle from its length and width.
#include "geometry/measure_window.h"

#include <QLabel>
#include <QLineEdit>

namespace geometry {

class PerimeterWindow : public MeasureWindow {
    Q_OBJECT
public:
    PerimeterWindow();

private:
    void find();
    void clear();

    QLineEdit* lengthBox_;
    QLineEdit* widthBox_;
    QLabel* perimeterLabel_;
};

} // namespace geometry
