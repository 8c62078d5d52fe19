#pragma once
// The Right Triangle window: two known measures of a right triangle give the other three.
#include "geometry/triangle_window.h"

namespace geometry {

class RightTriangleWindow : public TriangleWindow {
    Q_OBJECT
public:
    RightTriangleWindow();

protected:
    void find() override;
};

} // namespace geometry
