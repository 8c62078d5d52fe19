#pragma once
// The Volume window: the volume of six solids, one page each.
#include "geometry/measurewindow.h"

#include <QLineEdit>
#include <QTabWidget>

namespace geometry {

class Form8 : public MeasureWindow {
    Q_OBJECT
public:
    Form8();

private:
    void Command5_Click(); // cube
    void Command4_Click(); // cone
    void Command3_Click(); // pyramid
    void Command1_Click(); // cylinder
    void Command2_Click(); // sphere
    void Command7_Click(); // hollow cylinder
    void Command6_Click();

    QTabWidget* SSTab1;
    QLineEdit *Text21, *Text22, *Text23, *Text24; // cube: length, height, width, volume
    QLineEdit *Text16, *Text17, *Text18;          // cone: height, radius, volume
    QLineEdit *Text9, *Text10, *Text11, *Text12;  // pyramid: height, length, width, volume
    QLineEdit *Text1, *Text2, *Text3;             // cylinder: radius, height, volume
    QLineEdit *Text6, *Text7;                     // sphere: radius, volume
    QLineEdit *Text28, *Text29, *Text30, *Text33; // tube: height, diameter, thickness, volume
    // Each page is a group of its own: an edit on one page clears only that page's volume.
    int cube_, cone_, pyramid_, cylinder_, sphere_, tube_;
};

} // namespace geometry
