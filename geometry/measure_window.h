#pragma once
// The base of the shape windows (area, volume, perimeter, circumference): every result is one
// measure worked out from a few inputs, each read by its leading number.
#include "common/calc_window.h"
#include "geometry/shape_tabs.h"

#include <QLineEdit>
#include <QList>
#include <QTabWidget>

namespace geometry {

class MeasureWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    using ui::CalcWindow::CalcWindow;

protected:
    // Inside compute(): writes the measure that `formula` works out from the numbers of these
    // inputs, in their order, into a result box or label with the given decimals. A measure
    // beyond the range of a double ends the run (CalcError 6), the fault of the input of the
    // largest size: the one too big for this calculator.
    void showMeasure(QWidget* result, const QList<QLineEdit*>& from, MeasureFormula formula,
                     int decimals);

    // Builds a page of the tabs (shape_tabs.h) as a group of its own, so that an edit on one
    // page clears only that page's result; its "Compute" shows the page's measure. The result
    // is named by `resultName` with the page's caption for its %1.
    void addShapePage(QTabWidget* tabs, const ShapePageLayout& layout, const ShapePage& page,
                      const QString& resultName);
};

} // namespace geometry
