#pragma once
// The Obtuse Triangles window: the acute triangle's solver with an obtuse flag for each angle,
// which picks the obtuse solution where two sides and an angle opposite one of them allow two.
#include "geometry/trianglewindow.h"

#include <QRadioButton>

namespace geometry {

class Oangle : public TriangleWindow {
    Q_OBJECT
public:
    Oangle();

protected:
    void Command1_Click() override;
    void Command2_Click() override;

private:
    QRadioButton* Option1; // flag of A
    QRadioButton* Option2; // flag of C
    QRadioButton* Option3; // flag of B
};

} // namespace geometry
