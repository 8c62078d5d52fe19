/*
 * The Help window is a fixed-size top-level window with a column of clickable topic labels on the
 * left and one page on the right. The Features topic shows a label holding featuresText. Every
 * other topic shows a read-only plain-text box filled from its help file through readHelpText and
 * showShippedText. showFeatures and showFileTopic swap which of the two pages is visible, and
 * paintEvent paints the grey band behind the topic list.
 */
#include "shell/help_window.h"

#include "common/art.h"
#include "common/ui.h"
#include "shell/help_text.h"
#include "version.h"

#include <QPainter>
#include <QPlainTextEdit>

namespace shell {

QString HelpWindow::featuresText()
{
    // The blanks between the two paragraphs make the gap between them in the word-wrapped page.
    return tr("Numbrella version %1 includes an interactive ButtonBar, new colors, better stability, "
              "new formulas, and new designs.")
               .arg(QString::fromLatin1(calc::programVersion))
        + QString(185, u' ')
        + tr("The new Knowledge Base gives you valuable information and tips for home, work, and "
             "education.");
}

HelpWindow::HelpWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Numbrella Help"));
    setWindowIcon(ui::programIcon());
    // Closing destroys the window, so anything holding a pointer to it has to notice that it is
    // gone.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ui::size(7650, 5865));
    ui::setBackground(this, Qt::white);

    ui::label(this, "Label3", tr("Contents"), ui::rect(360, 360, 1800, 330),
              ui::font(QStringLiteral("MS Sans Serif"), 9.75, true), ui::bgr(0x00FFFF80));

    // One contents entry: the label's object name, its untranslated caption, its top in the units
    // ui::rect converts, and the help file it opens.
    struct Topic {
        const char* name;
        const char* caption;
        int top;
        const char* file; // nullptr: the features page
    };
    // QT_TR_NOOP only marks the captions for the translation tools; tr(t.caption) translates each
    // one when its label is made.
    const Topic topics[] = {
        {"Label4", QT_TR_NOOP("Features"), 960, nullptr},
        {"Label5", QT_TR_NOOP("Using Numbrella"), 1440, "\\using.srt"},
        {"Label6", QT_TR_NOOP("Tabbed Dialogs"), 1920, "\\tabbed.srt"},
        {"Label8", QT_TR_NOOP("Side Bar"), 2400, "\\sideBar.srt"},
        {"Label22", QT_TR_NOOP("Calculations"), 2880, "\\compute.srt"},
        {"Label7", QT_TR_NOOP("Option Buttons"), 3360, "\\option.srt"},
        {"Label21", QT_TR_NOOP("KnowledgeBase"), 3840, "\\K1base.srt"},
        {"Label19", QT_TR_NOOP("Support"), 4320, "\\cuRRc.srt"},
    };
    for (const Topic& t : topics) {
        ui::ClickLabel* l = ui::clickLabel(this, t.name, tr(t.caption),
                                           ui::rect(360, t.top, 1800, 300),
                                           ui::font(QStringLiteral("MS Sans Serif"), 8.25, true),
                                           ui::bgr(ui::colour::paleGrey));
        l->setWordWrap(false);
        if (t.file) {
            const QString file = QLatin1String(t.file);
            // The file name is captured by value because the local QString is gone once the
            // constructor returns.
            connect(l, &ui::ClickLabel::clicked, this, [this, file] { showFileTopic(file); });
        } else {
            connect(l, &ui::ClickLabel::clicked, this, [this] { showFeatures(); });
        }
    }
    ui::ClickLabel* close = ui::clickLabel(this, "Label9", tr("Close"),
                                           ui::rect(360, 5280, 1560, 330),
                                           ui::font(QStringLiteral("Arial"), 9.75), Qt::black);
    close->setAlignment(Qt::AlignCenter);
    close->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui::setBackground(close, Qt::white);
    connect(close, &ui::ClickLabel::clicked, this, &QWidget::close);

    QLabel* heading = ui::label(this, "Label1", tr("Welcome"),
                                ui::rect(2640, 240, 4700, 420),
                                ui::font(QStringLiteral("Arial"), 14.25), ui::bgr(ui::colour::darkBlue));
    heading->setWordWrap(false);
    ui::label(this, "Label2", tr("Orvandel's Numbrella Help."),
              ui::rect(2640, 690, 4700, 300), ui::font(QStringLiteral("Arial"), 9.75),
              ui::bgr(ui::colour::mediumRed)); // pure red reads at 4 : 1 on white
    ui::line(this, "Line1", 2640, 1050, 7380, 1050, ui::bgr(ui::colour::darkBlue), 2);

    // Both pages share one rectangle and only one is visible at a time. The window starts on the
    // features label, with the text box hidden.
    const QRect pageRect = ui::rect(2640, 1260, 4740, 4200);
    featuresPage_ = ui::label(this, "Label12", featuresText(), pageRect,
                          ui::font(QStringLiteral("Arial"), 9.75), ui::bgr(ui::colour::darkBlue));
    filePage_ = new QPlainTextEdit(this);
    filePage_->setObjectName(QStringLiteral("Text1"));
    filePage_->setGeometry(pageRect);
    filePage_->setReadOnly(true);
    filePage_->setFrameStyle(QFrame::NoFrame);
    filePage_->setFont(ui::font(QStringLiteral("Arial"), 9.75));
    ui::setColour(filePage_, QPalette::Base, ui::bgr(ui::colour::white));
    ui::setColour(filePage_, QPalette::Text, ui::bgr(ui::colour::darkBlue));
    filePage_->hide();
}

void HelpWindow::showFeatures()
{
    featuresPage_->show();
    filePage_->hide();
}

void HelpWindow::showFileTopic(const QString& fileName)
{
    featuresPage_->hide();
    filePage_->show();
    // The file is read again on each click; a missing or unreadable file gives an empty page, not
    // an error message.
    showShippedText(filePage_, readHelpText(fileName));
}

void HelpWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Fills a strip from the left edge to 2295 (converted by ui::px) over the full height, behind
    // the topic labels that start at 360.
    p.fillRect(QRect(0, 0, ui::px(2295), height()), ui::paper(ui::bgr(ui::colour::darkGrey)));
}

} // namespace shell
