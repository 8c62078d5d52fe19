#pragma once
// The Volume window: the volume of six solids, one page each.
#include "geometry/measure_window.h"

namespace geometry {

class VolumeWindow : public MeasureWindow {
    Q_OBJECT
public:
    VolumeWindow();
};

} // namespace geometry
