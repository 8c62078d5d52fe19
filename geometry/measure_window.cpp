/*
 * Carries the shape windows' shared steps: reading the inputs' numbers, working a measure out of
 * them with a formula and writing it, and building a tab page whose button runs those steps.
 */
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
    for (const QLineEdit* box : from)
        values.append(calculation.value(box));
    // The values are read first, in the order of from, so a formula's v[0] and v[1] follow that
    // order. withInputs ties a failure of the checked measure to these inputs.
    const double measure = calculation.withInputs(from, [&] { return calc::checked(formula(values)); });
    calculation.write(result, calc::formatGrouped(measure, decimals));
}

void MeasureWindow::addShapePage(QTabWidget* tabs, const ShapePageLayout& layout,
                                 const ShapePage& page, const QString& resultName)
{
    const ShapePageControls made = buildShapePage(tabs, layout, page, resultName);
    const int group = calculation.addGroup({}, {made.result});
    calculation.addInputs(group, made.inputs);
    const MeasureFormula measure = page.measure;
    const int decimals = page.decimals;
    // group, measure, decimals and made are copied into the handler, so each page's button works
    // with its own page's controls after this call has returned.
    connect(made.compute, &QPushButton::clicked, this, [=, this] {
        calculation.compute(group, [&] { showMeasure(made.result, made.inputs, measure, decimals); });
    });
}

} // namespace geometry
