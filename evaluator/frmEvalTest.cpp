/*
 * Builds the Equations window from twip rectangles: an upper frame with the expression box, the
 * Valid Entries link and the Sum output, a row of three buttons, and a lower table of operators.
 * Form_Load shrinks the window so the table falls below its lower edge, and clicking the link
 * grows it back. Calculate hands the box's text to EvalFunc::Evaluate and shows whatever text
 * comes back. Clear empties both the box and the sum, and Close unloads the window.
 */
#include "evaluator/frmEvalTest.h"

#include "common/ui.h"
#include "evaluator/EvalFunc.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>

namespace evaluator {

namespace {

constexpr std::uint32_t DarkRed = 0x00000080;
constexpr std::uint32_t DarkBlue = 0x00800000;
constexpr std::uint32_t Grey = 0x00C0C0C0;
constexpr std::uint32_t LightGrey = 0x00E0E0E0;

// The small picture that marks the "Valid Entries" link: a page with a fold-down arrow.
QPixmap linkMark(QSize size)
{
    // The pixmap is filled transparent first so the area outside the page and the arrow shows
    // whatever lies behind the label.
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    p.setPen(QPen(ui::bgr(DarkBlue), 1));
    p.setBrush(Qt::white);
    // The page fills the top 55% of the height. The 0.5 offsets and the w - 1 width put the
    // 1-pixel antialiased outline on pixel centres inside the pixmap, so it does not smear across
    // two pixels.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h * 0.55));
    p.drawLine(QPointF(2.5, 3), QPointF(w - 2.5, 3));
    p.drawLine(QPointF(2.5, 5.5), QPointF(w - 2.5, 5.5));
    QPainterPath arrow;
    // The arrow is a triangle whose top edge sits at 60% of the height and spans the width less 1
    // on each side, pointing down to the bottom centre. For a 12×14 pixmap it runs from x 1 to 11
    // at y 8.4, down to the point (6, 13.5).
    arrow.moveTo(1, h * 0.6);
    arrow.lineTo(w - 1, h * 0.6);
    arrow.lineTo(w / 2, h - 0.5);
    arrow.closeSubpath();
    // The arrow has no pen, so its fill alone sets its edge and the page's blue outline does not
    // carry over.
    p.setPen(Qt::NoPen);
    p.setBrush(ui::bgr(DarkRed));
    p.drawPath(arrow);
    return pm;
}

// Every table row shares left 300, width 3900 and height 240 twips, so rows placed 240 apart touch
// without overlapping; only the top, caption and colour vary.
QLabel* tableRow(QWidget* parent, const char* name, const QString& caption, int top, std::uint32_t colour)
{
    QLabel* l = ui::label(parent, name, caption, ui::rect(300, top, 3900, 240),
                          ui::font(QStringLiteral("Arial"), 9), ui::bgr(colour));
    // The columns are lined up with runs of spaces, so wrapping would break a row across lines.
    l->setWordWrap(false);
    return l;
}

} // namespace

frmEvalTest::frmEvalTest()
    : CalcWindow(QStringLiteral("frmEvalTest"),
                 QStringLiteral("Equations                   by Orvandel"), 4440, 4560)
{
    setBorder(Border::Tool);
    ui::setBackground(this, ui::bgr(Grey)); // under the common background picture
    setBackground(Background::Gradient);
    setLoadPlacement(4700);

    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);

    // Upper area: the expression and its value.
    QFrame* Label4 = ui::frame(this, "Label4", ui::rect(120, 120, 4190, 1455));
    ui::setBackground(Label4, ui::bgr(Grey));

    Text1 = ui::input(this, "Text1", QString(), ui::rect(345, 510, 3735, 375), ui::font());
    QLabel* Label1 = ui::caption(this, "Label1",
                                 QStringLiteral("Enter Expression:     ex:   2 * (10 ^ 2) + 7"),
                                 ui::rect(345, 240, 3840, 255), Text1, bold, ui::bgr(DarkRed));
    Label1->setWordWrap(false);

    Label8 = ui::clickLabel(this, "Label8", QStringLiteral("Valid Entries"),
                            ui::rect(345, 1050, 1215, 255),
                            ui::font(QStringLiteral("Arial"), 9, true), ui::bgr(DarkBlue));
    Label8->setToolTip(QStringLiteral("Show the valid entries"));
    // Label8 is a clickable label rather than a button and is not part of the tab chain set below.
    connect(Label8, &ui::ClickLabel::clicked, this, &frmEvalTest::Label8_Click);

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(ui::rect(465, 1305, 180, 210));
    // The pixmap is drawn at the label's pixel size, so the geometry must be set before linkMark
    // is called.
    Image1->setPixmap(linkMark(Image1->size()));

    QLabel* Label2 = ui::label(this, "Label2", QStringLiteral("Sum:"), ui::rect(1665, 1095, 630, 255),
                               bold, ui::bgr(DarkRed));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setWordWrap(false);

    Label3 = ui::output(this, "Label3", ui::rect(2385, 1035, 1695, 375), bold, Qt::AlignCenter);
    ui::setForeground(Label3, ui::bgr(DarkBlue));
    ui::setBackground(Label3, ui::bgr(LightGrey));
    // Label2 is a plain label with no buddy, so the output carries its own accessible name.
    Label3->setAccessibleName(QStringLiteral("Sum"));

    // The buttons, in one row below the frame. Calculate is the default button.
    cmdExec = ui::button(this, "cmdExec", QStringLiteral("Calculate"), ui::rect(345, 1710, 975, 335),
                         ui::Icon::Find, true);
    cmdExec->setDefault(true);
    Command1 = ui::button(this, "Command1", QStringLiteral("Clear"), ui::rect(1725, 1710, 975, 335),
                          ui::Icon::Clear);
    cmdClose = ui::button(this, "cmdClose", QStringLiteral("Close"), ui::rect(3105, 1710, 975, 335),
                          ui::Icon::Close);
    connect(cmdExec, &QPushButton::clicked, this, &frmEvalTest::cmdExec_Click);
    connect(Command1, &QPushButton::clicked, this, &frmEvalTest::Command1_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmEvalTest::cmdClose_Click);

    // Lower area: the table of valid entries, below the lower edge until unfolded.
    QFrame* Label5 = ui::frame(this, "Label5", ui::rect(120, 2400, 4215, 2055));
    ui::setBackground(Label5, ui::bgr(LightGrey));
    // The header sits 360 twips above the first entry. Entries then step 240 twips from 2880 to
    // 4080, and the last ends at 4320, inside the frame's bottom at 4455.
    tableRow(this, "Label6", QStringLiteral("Function                  Use          Example"), 2520, DarkRed);
    tableRow(this, "Label7", QStringLiteral("Addition                     +                4 + 7"), 2880, DarkBlue);
    tableRow(this, "Label9", QStringLiteral("Subtraction               -                 4 - 7"), 3120, DarkBlue);
    tableRow(this, "Label10", QStringLiteral("Multiply                      *                 4 * 7"), 3360, DarkBlue);
    tableRow(this, "Label11", QStringLiteral("Divide                        /                  4 \\ 7"), 3600, DarkBlue);
    tableRow(this, "Label12", QStringLiteral("Exponent                  ^                 10 ^ 2"), 3840, DarkBlue);
    tableRow(this, "Label13", QStringLiteral("Square Root            ^ .5             100 ^ .5"), 4080, DarkBlue);

    // The sum belongs to the expression shown: editing the expression clears it.
    addGroup({Text1}, {Label3});

    setTabOrder(Text1, cmdExec);
    setTabOrder(cmdExec, Command1);
    setTabOrder(Command1, cmdClose);
}

void frmEvalTest::setWindowSize(int widthTwips, int heightTwips)
{
    const QSize outer = ui::size(widthTwips, heightTwips);
    if (auto* host = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The title bar and border take their share; the form gets the rest.
        const QSize chrome = host->size() - size();
        setFixedSize(outer - chrome);
        // Both sizes are fixed, so nothing can resize the window between fold and unfold.
        host->setFixedSize(outer);
    } else {
        // Without an MDI frame, the form itself takes the whole outer size.
        setFixedSize(outer);
    }
}

// The outer height of 2715 includes the title bar and border. The form's share must end between
// the buttons' bottom at 2045 and the table frame's top at 2400 for the fold to hide the table.
void frmEvalTest::Form_Load()
{
    // Folded: the table of valid entries lies below the lower edge.
    setWindowSize(4530, 2715);
}

void frmEvalTest::Label8_Click()
{
    // At 4980 outer twips, the form's share must reach the table frame's bottom at 4455.
    setWindowSize(4530, 4980);
}

void frmEvalTest::cmdExec_Click()
{
    // The evaluator's returned text is shown exactly as it comes back, error text included, with
    // no parsing here.
    Label3->setText(EvalFunc::Evaluate(Text1->text()));
}

void frmEvalTest::Command1_Click()
{
    // Label3 is cleared explicitly rather than left to the group's clearing.
    Text1->clear();
    Label3->clear();
}

void frmEvalTest::cmdClose_Click()
{
    unload();
}

} // namespace evaluator
