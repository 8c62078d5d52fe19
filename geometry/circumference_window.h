#pragma once
// The Circumference of a Circle window: a circle's circumference from its radius.
#include "geometry/measure_window.h"

#include <QLabel>
#include <QLineEdit>

namespace geometry {

class CircumferenceWindow : public MeasureWindow {
    Q_OBJECT
public:
    CircumferenceWindow();

private:
    void find();
    void clear();

    QLineEdit* radiusBox_;
    QLabel* circumferenceLabel_;
};

} // namespace geometry
