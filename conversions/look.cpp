/*
 * Small builders for the look the conversion windows share: a frameless coloured result label, a
 * palette copied role by role from the application, and read-only caption boxes.
 */
#include "conversions/look.h"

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

void systemColours(QWidget* w)
{
    const QPalette system = QApplication::palette();
    QPalette p = w->palette();
    // Every role set explicitly, so that none is taken from the dark window around.
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = QPalette::ColorGroup(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = QPalette::ColorRole(r);
            p.setColor(group, role, system.color(group, role));
        }
    }
    w->setPalette(p);
}

QLineEdit* captionBox(QWidget* parent, const char* name, const QString& text, QRect r, const QFont& f,
                      QWidget* buddy)
{
    QLineEdit* e = ui::input(parent, name, text, r, f, Qt::AlignLeft | Qt::AlignVCenter);
    e->setReadOnly(true);
    e->setFrame(false);
    // NoFocus keeps Tab from stopping on a caption, and Base takes the Button colour so the box
    // matches the face around it. The buddy, when not null, is given the caption as its accessible
    // name.
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    e->setPalette(p);
    if (buddy)
        buddy->setAccessibleName(text);
    return e;
}

} // namespace conversions
