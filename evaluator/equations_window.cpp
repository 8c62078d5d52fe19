#include "evaluator/equations_window.h"

#include "common/ui.h"
#include "core/expression.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>

using namespace calc;

namespace evaluator {

namespace {

// The small picture that marks the "Valid Entries" link: a page with a fold-down arrow, drawn at
// the screen's pixel ratio so that it stays sharp at 200 %.
QPixmap linkMark(QSize size, qreal ratio)
{
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    p.setPen(QPen(ui::bgr(ui::colour::darkBlue), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h * 0.55));
    p.drawLine(QPointF(2.5, 3), QPointF(w - 2.5, 3));
    p.drawLine(QPointF(2.5, 5.5), QPointF(w - 2.5, 5.5));
    QPainterPath arrow;
    arrow.moveTo(1, h * 0.6);
    arrow.lineTo(w - 1, h * 0.6);
    arrow.lineTo(w / 2, h - 0.5);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ui::bgr(ui::colour::darkRed));
    p.drawPath(arrow);
    return pm;
}

QLabel* tableRow(QWidget* parent, const char* name, const QString& caption, int top, std::uint32_t colour)
{
    QLabel* l = ui::label(parent, name, caption, ui::rect(300, top, 3900, 240),
                          ui::font(QStringLiteral("Arial"), 9), ui::bgr(colour));
    l->setWordWrap(false);
    return l;
}

} // namespace

EquationsWindow::EquationsWindow()
    : CalcWindow(4440, 4560)
{
    using namespace ui::colour;
    setBorder(Border::Tool);
    // Under the common background picture; the window's own colour only, so that the entry
    // stays a white text box and the buttons keep theirs.
    ui::setWindowColour(this, ui::bgr(lightGrey));
    setBackground(Background::Gradient);
    setLoadPlacement(4700);

    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);

    // Upper area: the expression and its value.
    QFrame* expressionFrame = ui::frame(this, "Label4", ui::rect(120, 120, 4190, 1455));
    ui::setBackground(expressionFrame, ui::bgr(lightGrey));

    expressionBox = ui::input(this, "Text1", QString(), ui::rect(345, 510, 3735, 375), ui::font());
    QLabel* prompt = ui::caption(this, "Label1",
                                 tr("Enter Expression:     ex:   2 * (10 ^ 2) + 7"),
                                 ui::rect(345, 240, 3840, 255), expressionBox, bold, ui::bgr(darkRed));
    prompt->setWordWrap(false);

    ui::ClickLabel* validEntriesLink = ui::clickLabel(this, "Label8", tr("Valid Entries"),
                                                      ui::rect(345, 1050, 1215, 255),
                                                      ui::font(QStringLiteral("Arial"), 9, true),
                                                      ui::bgr(darkBlue));
    validEntriesLink->setToolTip(tr("Show the valid entries"));
    connect(validEntriesLink, &ui::ClickLabel::clicked, this, &EquationsWindow::showValidEntries);

    auto* linkPicture = new QLabel(this);
    linkPicture->setObjectName(QStringLiteral("Image1"));
    linkPicture->setGeometry(ui::rect(465, 1305, 180, 210));
    linkPicture->setPixmap(linkMark(linkPicture->size(), linkPicture->devicePixelRatioF()));

    QLabel* sumCaption = ui::label(this, "Label2", tr("Sum:"), ui::rect(1665, 1095, 630, 255),
                                   bold, ui::bgr(darkRed));
    sumCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sumCaption->setWordWrap(false);

    sumLabel = ui::output(this, "Label3", ui::rect(2385, 1035, 1695, 375), bold, Qt::AlignCenter);
    ui::setForeground(sumLabel, ui::bgr(darkBlue));
    ui::setBackground(sumLabel, ui::bgr(paleGrey));
    sumLabel->setAccessibleName(tr("Sum"));

    // The buttons, in one row below the frame, spread across its width and wide enough for
    // picture and caption side by side within the button's margins. Calculate is the default
    // button.
    QPushButton* calculateButton = ui::findButton(this, "cmdExec", ui::rect(240, 1695, 1200, 375),
                                                  tr("Calculate"));
    calculateButton->setDefault(true);
    QPushButton* clearButton = ui::clearButton(this, "Command1", ui::rect(1620, 1695, 1200, 375),
                                               tr("Clear"));
    QPushButton* closeButton = ui::closeButton(this, "cmdClose", ui::rect(3000, 1695, 1200, 375),
                                               tr("Close"));
    connect(calculateButton, &QPushButton::clicked, this, &EquationsWindow::calculate);
    connect(clearButton, &QPushButton::clicked, this, &EquationsWindow::clear);

    // Lower area: the table of valid entries, below the lower edge until unfolded.
    QFrame* entriesFrame = ui::frame(this, "Label5", ui::rect(120, 2400, 4215, 2055));
    ui::setBackground(entriesFrame, ui::bgr(paleGrey));
    tableRow(this, "Label6", tr("Function                  Use          Example"), 2520, darkRed);
    tableRow(this, "Label7", tr("Addition                     +                4 + 7"), 2880, darkBlue);
    tableRow(this, "Label9", tr("Subtraction               -                 4 - 7"), 3120, darkBlue);
    tableRow(this, "Label10", tr("Multiply                      *                 4 * 7"), 3360, darkBlue);
    tableRow(this, "Label11", tr("Divide                        /                  4 \\ 7"), 3600, darkBlue);
    tableRow(this, "Label12", tr("Exponent                  ^                 10 ^ 2"), 3840, darkBlue);
    tableRow(this, "Label13", tr("Square Root            ^ .5             100 ^ .5"), 4080, darkBlue);

    // The sum belongs to the expression shown: editing the expression clears it.
    calculation.addGroup({expressionBox}, {sumLabel});

    setTabOrder(expressionBox, calculateButton);
    setTabOrder(calculateButton, clearButton);
    setTabOrder(clearButton, closeButton);
}

void EquationsWindow::setWindowSize(int widthTwips, int heightTwips)
{
    const QSize outer = ui::size(widthTwips, heightTwips);
    if (auto* host = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The title bar and border take their share; the form gets the rest. The sub-window
        // grows first: a form that grew beyond its sub-window would have the part that lay
        // outside left unpainted when the sub-window follows.
        const QSize chrome = host->size() - size();
        host->setFixedSize(outer);
        setFixedSize(outer - chrome);
    } else {
        setFixedSize(outer);
    }
}

void EquationsWindow::load()
{
    // Folded: the table of valid entries lies below the lower edge.
    setWindowSize(4530, 2715);
}

void EquationsWindow::showValidEntries()
{
    setWindowSize(4530, 4980);
}

void EquationsWindow::calculate()
{
    // Run as a calculation, so that the sum is logged with its expression.
    calculation.compute([&] { calculation.write(sumLabel, evaluate(expressionBox->text())); });
}

void EquationsWindow::clear()
{
    expressionBox->clear();
    sumLabel->clear();
}

} // namespace evaluator
