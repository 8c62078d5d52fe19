#pragma once
// The Area window: the area of six shapes, one page each.
#include "geometry/measure_window.h"

namespace geometry {

class AreaWindow : public MeasureWindow {
    Q_OBJECT
public:
    AreaWindow();
};

} // namespace geometry
