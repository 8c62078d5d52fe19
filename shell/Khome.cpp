/*
 * The Knowledge Base window shows help text for a topic under a title. The constructor lays out a
 * heading, an arrow mark, an instruction line, an "Exit Knowledge Base" link with a drawn corner,
 * a title label and a read-only text pane. Form_Load fills the pane with the welcome text, and
 * showTopic later replaces the text and title together. Closing the window takes the main window
 * out of knowledge mode before the base close runs.
 */
#include "shell/Khome.h"

#include "common/ui.h"
#include "shell/frmMain.h"
#include "shell/helptext.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace shell {

namespace {
// "8" in the Wingdings 3 symbol face is a right-pointing arrowhead; draw it as such, since the
// face is not available everywhere. The label's text stays the character.
class SymbolLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // QLabel's own painting is not called, so the character itself is never drawn and only the
    // triangle shows.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::WindowText));
        // Insets the label's rectangle by 3 pixels on each side. The triangle runs from the
        // top-left corner to the middle of the right edge and back to the bottom-left corner,
        // filled in the window text colour.
        const QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
        p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()}));
    }
};
} // namespace

Khome::Khome()
    : CalcWindow(QStringLiteral("Khome"), QStringLiteral("Knowledge Base"), 6825, 5940)
{
    setBorder(Border::None);
    setBackground(Background::Grey);
    setLoadPlacement(2400, 700);

    QLabel* l6 = ui::label(this, "Label6", QStringLiteral("Knowledge Base for Numbrella"),
                           ui::rect(120, 120, 4200, 330), ui::font(QStringLiteral("Arial"), 11.25, true),
                           Qt::white);
    l6->setWordWrap(false);

    auto* l5 = new SymbolLabel(QStringLiteral("8"), this);
    l5->setObjectName(QStringLiteral("Label5"));
    l5->setGeometry(ui::rect(120, 600, 300, 300));
    l5->setFont(ui::font(QStringLiteral("Wingdings 3"), 14.25, true));
    ui::setForeground(l5, ui::bgr(0x000000C0));

    ui::label(this, "Label2",
              QStringLiteral("Click on a calculating topic on Numbrella's side bar to display information."),
              ui::rect(480, 570, 4300, 450), ui::font(QStringLiteral("Arial"), 8.25, true),
              ui::bgr(0x0080FFFF));

    ui::ClickLabel* exit = ui::clickLabel(this, "Label3", QStringLiteral("Exit Knowledge Base"),
                                          ui::rect(4920, 150, 1700, 300),
                                          ui::font(QStringLiteral("Arial"), 8.25, true),
                                          ui::bgr(0x0080FFFF));
    exit->setAlignment(Qt::AlignCenter);
    // Clicking the exit label unloads this window, which ends in closeEvent below.
    connect(exit, &ui::ClickLabel::clicked, this, [this] { unload(); });
    // Two light grey lines draw a corner below and to the left of it.
    ui::line(this, "Line1", 4860, 510, 6700, 510, ui::bgr(0x00C0C0C0), 1);
    ui::line(this, "Line2", 4860, 90, 4860, 510, ui::bgr(0x00C0C0C0), 1);

    title_ = ui::label(this, "Label1", QString(), ui::rect(120, 1140, 6500, 330),
                       ui::font(QStringLiteral("Arial"), 9.75, true, false, true), Qt::white);
    title_->setWordWrap(false);

    // A plain read-only text edit with a dark background and white text, so long help texts can be
    // scrolled.
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setGeometry(ui::rect(120, 1560, 5775, 3975));
    text_->setReadOnly(true);
    text_->setFrameStyle(QFrame::NoFrame);
    text_->setFont(ui::font(QStringLiteral("Arial"), 9, true));
    QPalette p = text_->palette();
    p.setColor(QPalette::Base, ui::bgr(0x00404040));
    p.setColor(QPalette::Text, Qt::white);
    text_->setPalette(p);
}

void Khome::Form_Load()
{
    // The welcome text is loaded when the form loads, not in the constructor.
    text_->setPlainText(readHelpText(QStringLiteral("\\welcome.ajs")));
}

// Text and title are set together, so the title always names the text being shown.
void Khome::showTopic(const QString& text, const QString& title)
{
    text_->setPlainText(text);
    title_->setText(title);
}

void Khome::closeEvent(QCloseEvent* e)
{
    // Knowledge mode is switched off only while a main window exists, then the normal close
    // continues.
    if (frmMain* m = mainWindow())
        m->setKnowledgeMode(false);
    CalcWindow::closeEvent(e);
}

} // namespace shell
