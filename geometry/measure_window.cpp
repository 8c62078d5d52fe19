#include "geometry/measure_window.h"

#include "common/ui.h"

#include "core/failure.h"
#include "core/number_text.h"

#include <QLabel>
#include <QPushButton>

using namespace calc;

namespace geometry {

void MeasureWindow::showMeasure(QWidget* result, const QList<QLineEdit*>& from,
                                MeasureFormula formula, int decimals)
{
    QList<double> values;
    QList<ui::Share> shares;
    for (const QLineEdit* box : from) {
        values.append(value(box));
        shares.append({box, values.last()});
    }
    const double measure = formula(values);
    const QLineEdit* largest = ui::largestShare(shares);
    const QString shown =
        calc::formatGrouped(blame(largest, [&] { return calc::checked(measure); }), decimals);
    ui::setShown(result, shown);
}

void MeasureWindow::addShapePage(QTabWidget* tabs, const ShapePageLayout& layout,
                                 const ShapePage& page, const QString& measureName)
{
    const ShapePageControls made = buildShapePage(tabs, layout, page, measureName);
    const int group = addGroup({}, {made.result});
    addInputs(group, made.inputs);
    const MeasureFormula measure = page.measure;
    const int decimals = page.decimals;
    connect(made.compute, &QPushButton::clicked, this, [=, this] {
        compute(group, [&] { showMeasure(made.result, made.inputs, measure, decimals); });
    });
}

} // namespace geometry
