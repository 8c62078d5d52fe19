#include "shell/tip_of_the_day_window.h"

#include "common/ui.h"
#include "core/shipped_text.h"
#include "shell/help_text.h"
#include "shell/tips_setting.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>

using namespace calc;

namespace shell {

namespace {
// The white frame of the tip, with a small light bulb at its top left.
class TipFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF bulb(10, 8, 22, 22);
        QRadialGradient g(bulb.center() - QPointF(3, 3), 14);
        g.setColorAt(0, QColor(0xFF, 0xFF, 0xD0));
        g.setColorAt(1, QColor(0xF0, 0xC0, 0x20));
        p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
        p.setBrush(g);
        p.drawEllipse(bulb);
        p.setBrush(QColor(0x90, 0x90, 0x90));
        p.drawRect(QRectF(16, 29, 10, 7));
    }
};
} // namespace

QWidget* newTipOfTheDayWindow()
{
    return new TipOfTheDayWindow;
}

TipOfTheDayWindow::TipOfTheDayWindow()
    : HostedWindow(5415, 2310)
{
    setBorder(Border::ToolWithClose);
    setBackground(Background::None);
    setLoadPlacement(2700, 300);

    auto* frame = new TipFrame(this);
    frame->setObjectName(QStringLiteral("Picture1"));
    frame->setGeometry(ui::rect(120, 120, 3735, 1995));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::setBackground(frame, Qt::white);

    ui::label(frame, "Label1", tr("Did you know..."), ui::rect(630, 150, 2900, 330),
              ui::font(QStringLiteral("Times New Roman"), 12, true), Qt::black);
    // The tip fills the frame below the heading, to the frame's inner edges: the missing-file
    // message needs all of it.
    tipText_ = ui::label(frame, "lblTipText", QString(), ui::rect(630, 510, 3045, 1470),
                         ui::font(QStringLiteral("Arial"), 9), Qt::black);
    tipText_->setTextFormat(Qt::PlainText);
    tipText_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    okButton_ = ui::button(this, "cmdOK", tr("OK"), ui::rect(3990, 150, 1215, 375),
                     ui::Icon::None, false, ui::font());
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, [this] { unload(); });
    QPushButton* next = ui::button(this, "cmdNextTip", tr("&Next Tip"),
                                   ui::rect(3990, 600, 1215, 375), ui::Icon::None, false, ui::font());
    connect(next, &QPushButton::clicked, this, [this] { showRandomTip(); });

    showAtStartupBox_ = ui::check(this, "chkLoadTipsAtStartup", tr("&Show Tips at Startup"),
                       ui::rect(120, 2160, 2500, 300));
    showAtStartupBox_->setVisible(false);
    connect(showAtStartupBox_, &QCheckBox::stateChanged, this, [this] { storeTipsChoice(); });
}

QString TipOfTheDayWindow::missingFileMessage()
{
    // It goes on from the heading's "Did you know...".
    const QString file = QStringLiteral("TIPOFDAY.TXT");
    return tr("That the %1 file was not found? ").arg(file) + QStringLiteral("\r\n\r\n")
        + tr("Create a text file named %1 using NotePad with 1 tip per line. Then place it in the "
             "same directory as the application. ")
              .arg(file);
}

void TipOfTheDayWindow::load()
{
    setLoadPlacement(2700, 300);
    if (!tipsAtStartup()) {
        unload();
        return;
    }
    // Ticking the box stores the setting as "1" (its click handler); a stored "1" stays as it is.
    if (storedTipsAtStartup() == QStringLiteral("1")) {
        const QSignalBlocker quiet(showAtStartupBox_);
        showAtStartupBox_->setChecked(true);
    } else {
        showAtStartupBox_->setChecked(true);
    }
    random_.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
    if (!loadTips(programFile(QStringLiteral("TIPOFDAY.TXT"))))
        showMissingFileMessage();
}

bool TipOfTheDayWindow::loadTips(const QString& fileName)
{
    // Only a regular file counts: anything else (a FIFO, a device, a directory, a file that cannot
    // be read) is as good as none, and gets the message that says how to make one.
    const std::optional<QString> read = calc::readShippedText(fileName);
    if (!read)
        return false;
    const QString& text = *read;
    // A line ends at CR, CR LF or LF; a last line without a line end is still a tip.
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            tips_ << text.mid(start, i - start);
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        tips_ << text.mid(start);
    showRandomTip();
    return true;
}

void TipOfTheDayWindow::showMissingFileMessage()
{
    tipText_->setText(missingFileMessage());
    // It fits the box in the faces the program is made for; where the system gives a wider
    // face, a smaller size keeps it whole. (There are no tips to show after it.)
    QFont f = tipText_->font();
    while (tipText_->heightForWidth(tipText_->width()) > tipText_->height() && f.pointSizeF() > 7) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        tipText_->setFont(f);
    }
}

void TipOfTheDayWindow::showRandomTip()
{
    const double r = random_.generateDouble(); // [0, 1)
    current_ = int(double(tips_.size()) * r + 1);
    showCurrentTip();
}

void TipOfTheDayWindow::showCurrentTip()
{
    if (tips_.isEmpty())
        return;
    const int i = qBound(1, current_, int(tips_.size()));
    // The box holds a few lines; a longer line is shown as far as it could be read there, which
    // keeps laying out an outsized line from stalling the window.
    tipText_->setText(tips_.at(i - 1).left(longestShownTip));
}

void TipOfTheDayWindow::storeTipsChoice()
{
    storeTipsAtStartup(showAtStartupBox_->isChecked(), TipsSwitch::CheckBox);
}

void TipOfTheDayWindow::keyPressEvent(QKeyEvent* e)
{
    // OK is both the default and the cancel button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        okButton_->click();
        return;
    }
    HostedWindow::keyPressEvent(e);
}

} // namespace shell
