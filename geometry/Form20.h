#pragma once
// The Perimeter window: the perimeter of a rectangle from its length and width.
#include "geometry/measurewindow.h"

#include <QLabel>
#include <QLineEdit>

namespace geometry {

class Form20 : public MeasureWindow {
    Q_OBJECT
public:
    Form20();

private:
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();

    QLineEdit *Text1, *Text2;
    QLabel* Label3;
};

} // namespace geometry
