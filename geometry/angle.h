#pragma once
// The Acute Triangles window: three known measures of a triangle, at least one a side, give
// the other three.
#include "geometry/trianglewindow.h"

namespace geometry {

class angle : public TriangleWindow {
    Q_OBJECT
public:
    angle();

protected:
    void Command1_Click() override;
};

} // namespace geometry
