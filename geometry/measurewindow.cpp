/*
 * Writes an already worked-out measure, formatted with grouping, into a label or a line edit. A
 * measure out of range is blamed on the box that calc::largestShare picks from the given inputs.
 */
#include "geometry/measurewindow.h"

#include "core/failure.h"
#include "core/number_text.h"

#include <QLabel>

#include <cmath>

namespace geometry {

void MeasureWindow::showMeasure(QWidget* result, double measure, int decimals,
                                std::initializer_list<const QLineEdit*> from)
{
    QList<calc::Share> shares;
    for (const QLineEdit* box : from)
        shares.append({box, value(box)});
    const QLineEdit* largest = calc::largestShare(shares);
    const QString shown =
        calc::format_grouped(blame(largest, [&] { return calc::checked(measure); }), decimals);
    // A widget that is neither a label nor a line edit is given no text.
    if (auto* label = qobject_cast<QLabel*>(result))
        label->setText(shown);
    else if (auto* box = qobject_cast<QLineEdit*>(result))
        box->setText(shown);
}

} // namespace geometry
