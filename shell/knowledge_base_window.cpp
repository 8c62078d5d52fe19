/*
 * Builds the Knowledge Base, a borderless grey window of fixed labels above a read-only dark text
 * area whose title and text change with each topic. load puts the welcome text in the area and
 * leaves the title empty, and showTopic later replaces both. Clicking the exit label unloads the
 * window. Closing it, by that label or otherwise, tells the main window to leave knowledge mode.
 * The scroll bar's dark palette is applied once at construction and again on every appearance
 * change.
 */
#include "shell/knowledge_base_window.h"

#include "common/ui.h"
#include "shell/help_text.h"
#include "shell/main_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace shell {

namespace {
// "8" in the Wingdings 3 symbol face is a right-pointing arrowhead; draw it as such, since the
// face is not available everywhere. The label's text stays the character.
class SymbolLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Paints only a filled triangle, never the label's text, inset 3 pixels and in the text
    // colour. For a 20 by 20 label the corners are (3,3), (17,10) and (3,17), which points to the
    // right.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::WindowText));
        const QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
        p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()}));
    }
};
} // namespace

// The main window opens and finds this window through this factory, for example when the Knowledge
// item is checked.
QWidget* newKnowledgeBaseWindow()
{
    return new KnowledgeBaseWindow;
}

KnowledgeBaseWindow::KnowledgeBaseWindow()
    : HostedWindow(6825, 5940)
{
    setBorder(Border::None);
    setBackground(Background::Grey);
    setLoadPlacement(2400, 700);

    QLabel* heading = ui::label(this, "Label6", tr("Knowledge Base for Numbrella"),
                                ui::rect(120, 120, 4200, 330),
                                ui::font(QStringLiteral("Arial"), 11.25, true), Qt::white);
    heading->setWordWrap(false);

    // The character stays the label's text so that its font and text describe it, while paintEvent
    // above draws the arrow.
    auto* arrow = new SymbolLabel(QStringLiteral("8"), this);
    arrow->setObjectName(QStringLiteral("Label5"));
    arrow->setGeometry(ui::rect(120, 600, 300, 300));
    arrow->setFont(ui::font(QStringLiteral("Wingdings 3"), 14.25, true));
    ui::setForeground(arrow, ui::bgr(ui::colour::mediumRed));

    ui::label(this, "Label2",
              tr("Click on a calculating topic on Numbrella's side bar to display information."),
              ui::rect(480, 570, 4300, 450), ui::font(QStringLiteral("Arial"), 8.25, true),
              ui::bgr(ui::colour::lightYellow));

    ui::ClickLabel* exit = ui::clickLabel(this, "Label3", tr("Exit Knowledge Base"),
                                          ui::rect(4920, 150, 1700, 300),
                                          ui::font(QStringLiteral("Arial"), 8.25, true),
                                          ui::bgr(ui::colour::lightYellow));
    exit->setAlignment(Qt::AlignCenter);
    // Capturing this is enough here: the label is a child, so it cannot click after the window is
    // gone.
    connect(exit, &ui::ClickLabel::clicked, this, [this] { unload(); });
    // Two light grey lines draw a corner below and to the left of it.
    ui::line(this, "Line1", 4860, 510, 6700, 510, ui::bgr(ui::colour::lightGrey), 1);
    ui::line(this, "Line2", 4860, 90, 4860, 510, ui::bgr(ui::colour::lightGrey), 1);

    titleLabel_ = ui::label(this, "Label1", QString(), ui::rect(120, 1140, 6500, 330),
                       ui::font(QStringLiteral("Arial"), 9.75, true, false, true), Qt::white);
    titleLabel_->setWordWrap(false);

    topicText_ = new QPlainTextEdit(this);
    topicText_->setObjectName(QStringLiteral("Text1"));
    topicText_->setGeometry(ui::rect(120, 1560, 5775, 3975));
    topicText_->setReadOnly(true);
    topicText_->setFrameStyle(QFrame::NoFrame);
    topicText_->setFont(ui::font(QStringLiteral("Arial"), 9, true));
    ui::setColour(topicText_, QPalette::Base, ui::bgr(ui::colour::darkGrey));
    ui::setColour(topicText_, QPalette::Text, ui::bgr(ui::colour::white));
    // The scroll bar in the window's dark colours too: a dark groove, a lighter handle and
    // light arrows, instead of a light bar beside the dark text.
    QScrollBar* bar = topicText_->verticalScrollBar();
    // The scroll bar is the connection's context object, so the repaint stops with the bar itself.
    // Only the Active and Inactive groups are set; the Disabled group keeps the inherited colours.
    auto paintBar = [bar] {
        QPalette dark = bar->palette();
        const QColor grey = ui::paper(ui::bgr(ui::colour::darkGrey));
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            dark.setColor(g, QPalette::Window, grey);
            dark.setColor(g, QPalette::Base, grey);
            dark.setColor(g, QPalette::Button, grey.lighter(150));
            dark.setColor(g, QPalette::Light, grey.lighter(190));
            dark.setColor(g, QPalette::Midlight, grey.lighter(170));
            dark.setColor(g, QPalette::Mid, grey.darker(120));
            dark.setColor(g, QPalette::Dark, grey.darker(140));
            dark.setColor(g, QPalette::Shadow, grey.darker(200));
            dark.setColor(g, QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
            dark.setColor(g, QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
        }
        bar->setPalette(dark);
    };
    // Called once here, so the first showing is already dark; the connection below repeats it
    // after each Light, Dark or Follow change.
    paintBar();
    connect(ui::AppearanceNotifier::instance(), &ui::AppearanceNotifier::changed, bar, paintBar);
}

void KnowledgeBaseWindow::load()
{
    // Replaces the area's whole text; the title label stays empty until showTopic sets it.
    showShippedText(topicText_, readHelpText(QStringLiteral("\\welcome.ajs")));
}

void KnowledgeBaseWindow::showTopic(const QString& text, const QString& title)
{
    showShippedText(topicText_, text);
    titleLabel_->setText(title);
}

void KnowledgeBaseWindow::closeEvent(QCloseEvent* e)
{
    // There may be no main window, so it is checked first. setKnowledgeMode(false) finishes the
    // main window's start first, so the Knowledge item exists. It then unchecks that item, so
    // choosing it again reopens this window rather than hiding it.
    if (MainWindow* m = MainWindow::instance())
        m->setKnowledgeMode(false);
    HostedWindow::closeEvent(e);
}

} // namespace shell
