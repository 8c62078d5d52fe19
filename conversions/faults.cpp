/*
 * Keeps fault marks on entry boxes by setting them again later, and picks which of two factors to
 * blame for a product too big for a number.
 */
#include "conversions/faults.h"

#include "common/numtext.h"
#include "common/ui.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

namespace conversions {

void keepFaultMarks(std::initializer_list<QLineEdit*> boxes)
{
    for (QLineEdit* box : boxes) {
        const QVariant reason = box->property(ui::FaultProperty);
        if (!reason.isValid())
            continue;
        // The zero-delay timer runs once the current edit is handled. QPointer skips a box deleted
        // meanwhile, and the text check skips a box edited again.
        QTimer::singleShot(0, box, [box = QPointer<QLineEdit>(box), reason = reason.toString(),
                                    text = box->text()] {
            if (box && box->text() == text)
                ui::markFault(box, reason);
        });
    }
}

const QLineEdit* larger(const QLineEdit* a, const QLineEdit* b)
{
    return std::abs(calc::parse_val(b->text())) > std::abs(calc::parse_val(a->text())) ? b : a;
}

} // namespace conversions
