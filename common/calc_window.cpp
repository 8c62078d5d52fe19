#include "common/calc_window.h"

#include "common/ui.h"

#include <QLineEdit>
#include <QPushButton>

namespace ui {

CalcWindow::CalcWindow(int widthTwips, int heightTwips, QWidget* parent)
    : HostedWindow(widthTwips, heightTwips, parent),
      // A run the user started by a push button (a click, Space, Enter in a box), not by an edit
      // that converts as the user types nor by the choice of an option: the window's handler
      // runs in the slot of that button's signal.
      calculation(this, [this] { return qobject_cast<QPushButton*>(sender()) != nullptr; })
{
}

void CalcWindow::showEvent(QShowEvent* e)
{
    if (!wired_) {
        wired_ = true;
        wireEnterKeys();
    }
    HostedWindow::showEvent(e);
}

void CalcWindow::wireEnterKeys()
{
    for (QPushButton* b : findChildren<QPushButton*>()) {
        pressedByEnter(b);
        if (!b->property(ClearsProperty).toBool())
            continue;
        // Emptying an empty box changes no text, which would otherwise leave its mark.
        connect(b, &QPushButton::clicked, this, [b] {
            if (QWidget* page = b->parentWidget())
                for (QLineEdit* edit : page->findChildren<QLineEdit*>())
                    unmarkFault(edit);
        });
    }
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (edit->isReadOnly())
            continue;
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] {
            for (QWidget* w = edit->parentWidget(); w; w = w->parentWidget()) {
                for (QPushButton* b : w->findChildren<QPushButton*>()) {
                    if (b->property(ComputesProperty).toBool() && b->isVisibleTo(this) && b->isEnabled()) {
                        b->click();
                        return;
                    }
                }
                if (w == this)
                    return;
            }
        });
    }
}

} // namespace ui
