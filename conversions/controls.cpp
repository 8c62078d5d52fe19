/*
 * Two builders for conversion-window controls, both layered on the common ui builders. plainResult
 * makes a centred output label with no frame and a chosen text colour. captionBox makes a
 * read-only, frameless line edit that takes no focus and shows its text as a caption. It keeps its
 * background equal to the palette's button colour, including after appearance changes, and can
 * give a buddy widget its text as an accessible name.
 */
#include "conversions/controls.h"

#include "common/ui.h"

#include <QApplication>

namespace conversions {

QLabel* plainResult(QWidget* parent, const char* name, QRect r, const QFont& f, QColor colour)
{
    QLabel* l = ui::output(parent, name, r, f, Qt::AlignCenter);
    l->setFrameStyle(QFrame::NoFrame);
    ui::setForeground(l, colour);
    return l;
}

QLineEdit* captionBox(QWidget* parent, const char* name, const QString& text, QRect r, const QFont& f,
                      QWidget* buddy)
{
    QLineEdit* e = ui::input(parent, name, text, r, f, Qt::AlignLeft | Qt::AlignVCenter);
    e->setReadOnly(true);
    e->setFrame(false);
    e->setFocusPolicy(Qt::NoFocus);
    // Copies the palette's button colour into the base colour. It runs once now and again on each
    // appearance change; passing e as the context ends the connection when e is destroyed.
    auto paint = [e] {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        e->setPalette(p);
    };
    paint();
    QObject::connect(ui::AppearanceNotifier::instance(), &ui::AppearanceNotifier::changed, e, paint);
    // buddy may be null, in which case no accessible name is set.
    if (buddy)
        buddy->setAccessibleName(text);
    return e;
}

} // namespace conversions
