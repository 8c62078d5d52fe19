#pragma once
// The Acute Triangles window: three known measures of a triangle, at least one a side, give
// the other three.
#include "geometry/triangle_window.h"

namespace geometry {

class AcuteTriangleWindow : public TriangleWindow {
    Q_OBJECT
public:
    AcuteTriangleWindow();

protected:
    void find() override;
};

} // namespace geometry
