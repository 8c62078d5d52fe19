/*
 * A base window for the work area: the constructor fixes its size from twips, sets the common font
 * and the gradient background, and makes closing delete it. paintEvent draws the gradient picture
 * under the children whenever that background is chosen. On its first show, every editable box
 * gets Enter wired to the computing button nearest to it, and unload() closes the window frame
 * around it.
 */
#include "common/calcwindow.h"

#include "common/art.h"
#include "common/ui.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>

namespace calc {

CalcWindow::CalcWindow(const QString& name, const QString& caption, int widthTwips,
                       int heightTwips, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(ui::size(widthTwips, heightTwips));
    setFont(ui::font());
    setAttribute(Qt::WA_DeleteOnClose);
    setBackground(Background::Gradient);
}

void CalcWindow::setBackground(Background b)
{
    background_ = b;
    // Only Grey needs a window colour here; the gradient is drawn by paintEvent instead.
    if (b == Background::Grey)
        ui::setWindowColour(this, ui::bgr(0x00404040));
    update();
}

void CalcWindow::setLoadPlacement(int leftTwips, std::optional<int> topTwips)
{
    loadLeft_ = leftTwips;
    loadTop_ = topTwips;
}

void CalcWindow::unload()
{
    unloadRequested_ = true;
    // Inside the work area the sub-window frame is closed, so that frame goes away along with the
    // form.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void CalcWindow::paintEvent(QPaintEvent* e)
{
    if (background_ == Background::Gradient) {
        QPainter p(this);
        p.drawPixmap(0, 0, art::background());
    }
    QWidget::paintEvent(e);
}

void CalcWindow::showEvent(QShowEvent* e)
{
    // Wired once, at the first show, so that the boxes a load handler adds are included and a
    // second show connects nothing twice.
    if (!wired_) {
        wired_ = true;
        wireEnterKeys();
    }
    QWidget::showEvent(e);
}

// Enter in an input presses the computing button of the nearest enclosing page or form.
void CalcWindow::wireEnterKeys()
{
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (edit->isReadOnly())
            continue;
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] {
            // At each level, findChildren searches the whole subtree, so the innermost level
            // holding a visible, enabled button marked as computing wins. A box on a tab page
            // therefore presses that page's button before the window's.
            for (QWidget* w = edit->parentWidget(); w; w = w->parentWidget()) {
                for (QPushButton* b : w->findChildren<QPushButton*>()) {
                    if (b->property(ui::ComputesProperty).toBool() && b->isVisibleTo(this)
                        && b->isEnabled()) {
                        b->click();
                        return;
                    }
                }
                // Stops at the window itself, so no button outside it is ever pressed.
                if (w == this)
                    return;
            }
        });
    }
}

} // namespace calc
