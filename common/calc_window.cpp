#include "common/calc_window.h"

#include "common/ui.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace ui {

CalcWindow::CalcWindow(int widthTwips, int heightTwips, QWidget* parent)
    : HostedWindow(widthTwips, heightTwips, parent),
      // A run the user started by a push button (a click, Space, Enter in a box), not by an edit
      // that converts as the user types nor by the choice of an option: the window's handler
      // runs in the slot of that button's signal.
      calculation(this, [this] { return qobject_cast<QPushButton*>(sender()) != nullptr; })
{
    // Copy and print the calculation in view: from the keyboard anywhere in the window, and
    // from the context menu of its background.
    auto* copy = new QAction(tr("Copy Calculation"), this);
    copy->setObjectName(QStringLiteral("actCopyCalculation"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &CalcWindow::copyToClipboard);
    auto* print = new QAction(tr("Print…"), this);
    print->setObjectName(QStringLiteral("actPrintCalculation"));
    connect(print, &QAction::triggered, this, &CalcWindow::printReport);
    addAction(copy);
    addAction(print);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

Report CalcWindow::report() const
{
    return reportOf(calculation.currentRecord());
}

QString CalcWindow::copyText() const
{
    return calc::recordsText({calculation.currentRecord()});
}

void CalcWindow::hideEvent(QHideEvent* e)
{
    calculation.flushPending();
    HostedWindow::hideEvent(e);
}

void CalcWindow::showEvent(QShowEvent* e)
{
    if (!wired_) {
        wired_ = true;
        wireEnterKeys();
        focusFirstInput();
    }
    HostedWindow::showEvent(e);
}

void CalcWindow::focusFirstInput()
{
    // A tabbed window's tab bar comes first in its focus chain; a user who types at once means
    // the first box of the page shown. Windows that start on a box or an option keep it.
    QWidget* first = nextInFocusChain();
    while (first != this && !(first->isVisibleTo(this) && first->isEnabled() && (first->focusPolicy() & Qt::TabFocus)))
        first = first->nextInFocusChain();
    if (!qobject_cast<QTabBar*>(first) && !qobject_cast<QTabWidget*>(first))
        return;
    for (QWidget* w = first->nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        auto* box = qobject_cast<QLineEdit*>(w);
        if (box && !box->isReadOnly() && box->isEnabled() && box->isVisibleTo(this)) {
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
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
            if (QPushButton* b = computingButton(edit, this))
                b->click();
        });
    }
}

} // namespace ui
