#pragma once
// The Right Triangle window: two known measures of a right triangle give the other three.
#include "geometry/trianglewindow.h"

namespace geometry {

class Trig : public TriangleWindow {
    Q_OBJECT
public:
    Trig();

protected:
    void Command1_Click() override;
};

} // namespace geometry
