#pragma once
// The Circumference of a Circle window: a circle's circumference from its radius.
#include "geometry/measurewindow.h"

#include <QLabel>
#include <QLineEdit>

namespace geometry {

class Form19 : public MeasureWindow {
    Q_OBJECT
public:
    Form19();

private:
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();

    QLineEdit* Text1;
    QLabel* Label2;
};

} // namespace geometry
