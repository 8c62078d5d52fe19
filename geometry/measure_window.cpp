#include "geometry/measure_window.h"

#include "core/failure.h"
#include "core/number_text.h"

#include <QLabel>
#include <QPushButton>

namespace geometry {

void MeasureWindow::showMeasure(QWidget* result, double measure, int decimals,
                                const QList<QLineEdit*>& from)
{
    QList<calc::Share> shares;
    for (const QLineEdit* box : from)
        shares.append({box, value(box)});
    const QLineEdit* largest = calc::largestShare(shares);
    const QString shown =
        calc::format_grouped(blame(largest, [&] { return calc::checked(measure); }), decimals);
    if (auto* label = qobject_cast<QLabel*>(result))
        label->setText(shown);
    else if (auto* box = qobject_cast<QLineEdit*>(result))
        box->setText(shown);
}

void MeasureWindow::addShapePage(QTabWidget* tabs, const ShapePageLayout& layout,
                                 const ShapePage& page)
{
    const ShapePageControls made = buildShapePage(tabs, layout, page);
    const int group = addGroup({}, {made.result});
    addInputs(group, made.inputs);
    const MeasureFormula measure = page.measure;
    const int decimals = page.decimals;
    connect(made.compute, &QPushButton::clicked, this, [=, this] {
        compute(group, [&] {
            QList<double> values;
            for (const QLineEdit* box : made.inputs)
                values.append(value(box));
            showMeasure(made.result, measure(values), decimals, made.inputs);
        });
    });
}

} // namespace geometry
