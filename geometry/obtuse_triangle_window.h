#pragma once
// The Obtuse Triangles window: the acute triangle's solver with an obtuse flag for each angle,
// which picks the obtuse solution where two sides and an angle opposite one of them allow two.
#include "geometry/triangle_window.h"

#include <QRadioButton>

namespace geometry {

class ObtuseTriangleWindow : public TriangleWindow {
    Q_OBJECT
public:
    ObtuseTriangleWindow();

protected:
    void find() override;
    // Empties the boxes and turns every flag off.
    void clear() override;

private:
    QRadioButton* obtuseA_;
    QRadioButton* obtuseB_;
    QRadioButton* obtuseC_;
};

} // namespace geometry
