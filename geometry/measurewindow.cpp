#include "geometry/measurewindow.h"

#include "common/failure.h"
#include "common/numtext.h"

#include <QLabel>

#include <cmath>

namespace geometry {

void MeasureWindow::showMeasure(QWidget* result, double measure, int decimals,
                                std::initializer_list<const QLineEdit*> from)
{
    const QLineEdit* largest = nullptr;
    double size = -1.0;
    for (const QLineEdit* box : from) {
        const double s = std::abs(value(box));
        if (s > size) {
            size = s;
            largest = box;
        }
    }
    const QString shown =
        calc::format_grouped(blame(largest, [&] { return calc::checked(measure); }), decimals);
    if (auto* label = qobject_cast<QLabel*>(result))
        label->setText(shown);
    else if (auto* box = qobject_cast<QLineEdit*>(result))
        box->setText(shown);
}

} // namespace geometry
