#pragma once
// The base of the shape windows (area, volume, perimeter, circumference): every result is one
// measure worked out from a few inputs, each read by its leading number.
#include "common/calc_window.h"
#include "geometry/shape_tabs.h"

#include <QLineEdit>
#include <QList>
#include <QTabWidget>

namespace geometry {

class MeasureWindow : public calc::CalcWindow {
    Q_OBJECT
public:
    using calc::CalcWindow::CalcWindow;

protected:
    // Inside compute(): writes the measure worked out from these inputs into a result box or
    // label with the given decimals. A measure beyond the range of a double ends the run
    // (CalcError 6), the fault of the input of the largest size: the one too big for this
    // calculator.
    void showMeasure(QWidget* result, double measure, int decimals,
                     const QList<QLineEdit*>& from);

    // Builds a page of the tabs (shape_tabs.h) as a group of its own, so that an edit on one
    // page clears only that page's result; its "Compute" shows the page's measure.
    void addShapePage(QTabWidget* tabs, const ShapePageLayout& layout, const ShapePage& page);
};

} // namespace geometry
