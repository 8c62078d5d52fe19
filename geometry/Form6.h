#pragma once
// The Area window: the area of six shapes, one page each.
#include "geometry/measurewindow.h"

#include <QLineEdit>
#include <QTabWidget>

namespace geometry {

class Form6 : public MeasureWindow {
    Q_OBJECT
public:
    Form6();

private:
    void Command1_Click(); // rectangle
    void Command2_Click(); // triangle
    void Command5_Click(); // circle
    void Command6_Click(); // cone
    void Command3_Click(); // sphere
    void Command4_Click(); // cylinder
    void Command7_Click();

    QTabWidget* SSTab1;
    QLineEdit *Text1, *Text2, *Text3;    // rectangle: length, width, area
    QLineEdit *Text4, *Text5, *Text6;    // triangle: height, base, area
    QLineEdit *Text19, *Text20;          // circle: radius, area
    QLineEdit *Text21, *Text23, *Text24; // cone: slant, radius, area
    QLineEdit *Text11, *Text13;          // sphere: radius, area
    QLineEdit *Text14, *Text15, *Text16; // cylinder: radius, height, area
    // Each page is a group of its own: an edit on one page clears only that page's area.
    int rectangle_, triangle_, circle_, cone_, sphere_, cylinder_;
};

} // namespace geometry
