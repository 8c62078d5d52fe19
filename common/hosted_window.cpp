/*
 * A base window for the work area that keeps its border kind, its load placement and its
 * background. For a gradient it publishes its shade in ShadeProperty, which behind() in look.cpp
 * reads to paint the single pixel under a widget. fitTextColours() picks that shade from the
 * colours of the texts drawn straight on the gradient and then adjusts the texts the shade leaves
 * unreadable. The copy, print, PDF and CSV commands only act when the subclass's virtual hooks
 * report something to give.
 */
#include "common/hosted_window.h"

#include "common/art.h"
#include "common/look.h"
#include "common/ui.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMovie>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>

namespace ui {

HostedWindow::HostedWindow(int widthTwips, int heightTwips, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(ui::size(widthTwips, heightTwips));
    setFont(ui::font());
    setAttribute(Qt::WA_DeleteOnClose);
    setBackground(Background::Gradient);
    // Its own, for the window around it in the work area to show in its title bar: that window
    // takes its icon when made, before it has a parent to take one from.
    setWindowIcon(programIcon());
}

void HostedWindow::setBackground(Background b)
{
    background_ = b;
    // An invalid QVariant removes the property, so behind() falls back to the palette colour of a
    // grey or plain window.
    setProperty(ShadeProperty, b == Background::Gradient ? QVariant(int(shade_)) : QVariant());
    if (b == Background::Grey)
        setWindowColour(this, bgr(colour::darkGrey));
    update();
}

void HostedWindow::setLoadPlacement(int leftTwips, std::optional<int> topTwips)
{
    loadLeft_ = leftTwips;
    loadTop_ = topTwips;
}

void HostedWindow::unload()
{
    unloadRequested_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void HostedWindow::paintEvent(QPaintEvent* e)
{
    if (background_ == Background::Gradient) {
        QPainter p(this);
        // Uses shade_, which stays at Shade{} until fitTextColours() has chosen a shade.
        paintBackground(p, rect(), shade_);
    }
    QWidget::paintEvent(e);
}

void HostedWindow::fitTextColours()
{
    // Set before the early return, so a grey or plain window also counts as fitted.
    fitted_ = true;
    if (background_ != Background::Gradient)
        return;
    // A text lies on the gradient when it is a label, an option or a check box and no ancestor up
    // to this window is a window of its own, fills its own background, or is a tab widget or
    // scroll area. Labels that show a picture or a movie are excluded.
    auto onGradient = [this](QWidget* w) {
        auto* label = qobject_cast<QLabel*>(w);
        if (!label && !qobject_cast<QRadioButton*>(w) && !qobject_cast<QCheckBox*>(w))
            return false;
        if (label && (!label->pixmap().isNull() || label->movie()))
            return false;
        for (QWidget* p = w; p != this; p = p->parentWidget())
            if (!p || p->isWindow() || p->autoFillBackground() || qobject_cast<QTabWidget*>(p)
                || qobject_cast<QAbstractScrollArea*>(p))
                return false;
        return true;
    };
    // These two lists run in parallel: colours[i] is the text colour of texts[i].
    QList<QWidget*> texts;
    QList<QColor> colours;
    for (QWidget* w : findChildren<QWidget*>())
        if (onGradient(w)) {
            texts.append(w);
            colours.append(w->palette().color(w->foregroundRole()));
        }
    shade_ = shadeFor(colours);
    // Republished so that behind() paints with the newly chosen shade.
    setProperty(ShadeProperty, int(shade_));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QColor readable = readableOn(shade_, colours[i]);
        // Only texts whose colour must change are marked; the rest keep their own palette.
        if (readable != colours[i])
            markFitted(texts[i], readable);
    }
    update();
}

void HostedWindow::copyToClipboard() const
{
    // An empty text leaves the clipboard as it was.
    if (const QString text = copyText(); !text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void HostedWindow::printReport()
{
    if (hasReport())
        previewReport(report(), this);
}

void HostedWindow::exportReportPdf()
{
    if (hasReport())
        exportPdf(report(), this);
}

void HostedWindow::exportCsvFile()
{
    if (hasCsv())
        exportCsv(csvData(), csvName(), this);
}

} // namespace ui
