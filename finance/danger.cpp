/*
 * Builds a debt window that takes monthly payments and take-home income and shows their ratio as a
 * gauge. The gauge has ten coloured segments, hidden until a Find, under ten outlines that are
 * always drawn, plus three rating labels. Command1_Click computes payments × 100 / income, asks
 * bands which of the ten bands that percentage falls in, and shows segments 1 to b and a rating
 * for each such band. hideGauge resets the display. It runs before each Find, on Clear and
 * whenever the user edits either box, so the gauge never shows a result from stale input.
 */
#include "finance/danger.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "finance/controls.h"

#include <QMessageBox>

using namespace calc;

namespace {
constexpr int SegmentLeft = 3240, SegmentTop = 20, SegmentWidth = 1215, SegmentHeight = 255;

QRect segment(int n) // n = 1 (bottom) .. 10 (top)
{
    // Segment 10 sits at the top (y 20) and segment 1 at y 20 + 9 × 255 = 2315. Segment 1 ends at
    // 2570, inside the window height of 2595.
    return ui::rect(SegmentLeft, SegmentTop + (10 - n) * SegmentHeight, SegmentWidth, SegmentHeight);
}
} // namespace

danger::danger()
    : CalcWindow(QStringLiteral("danger"), QStringLiteral("Debt Indicator"), 5760, 2595)
{
    const QColor darkRed = ui::bgr(0x00000080);
    const QFont captionFont = ui::font(QStringLiteral("MS Sans Serif"), 8.25);

    ui::frame(this, "Label6", ui::rect(120, 120, 2895, 1560));
    Text1 = ui::input(this, "Text1", QString(), ui::rect(720, 510, 1695, 315));
    Text2 = ui::input(this, "Text2", QString(), ui::rect(720, 1230, 1695, 315));
    ui::caption(this, "Label1", QStringLiteral("Monthly Payments (except housing)"), ui::rect(180, 210, 2775, 285),
                Text1, captionFont, darkRed)
        ->setAlignment(Qt::AlignCenter);
    ui::caption(this, "Label2", QStringLiteral("Monthly Income (take-home pay)"), ui::rect(180, 930, 2775, 285),
                Text2, captionFont, darkRed)
        ->setAlignment(Qt::AlignCenter);

    Command1 = ui::findButton(this, "Command1", ui::rect(352, 1800, 1095, 375));
    Command3 = ui::clearButton(this, "Command3", ui::rect(1687, 1800, 1095, 375));
    Command4 = ui::button(this, "Command4", QStringLiteral(" Help"), ui::rect(352, 2190, 1095, 375), ui::Icon::Help);
    Command2 = ui::closeButton(this, "Command2", ui::rect(1687, 2190, 1095, 375));

    // The gauge: four blue, three orange and three red segments, each under its own outline.
    for (int n = 1; n <= 10; ++n) {
        // Segments 1 to 4, 5 to 7 and 8 to 10 each share a colour. These are the same ranges
        // Command1_Click uses to pick the rating label.
        const std::uint32_t colour = n <= 4 ? 0x00C00000 : n <= 7 ? 0x000080FF : 0x000000FF;
        const QByteArray name = "Shape" + QByteArray::number(n);
        // Only the filled segments are kept. Shape[0] is the bottom one.
        Shape[n - 1] = ui::shape(this, name.constData(), segment(n), colour);
        Shape[n - 1]->hide();
    }
    for (int n = 1; n <= 10; ++n) {
        const QByteArray name = "Shape" + QByteArray::number(n + 10);
        // The outlines are created after the fills, so as later siblings they paint on top. A fill
        // of -1 and mouse transparency keep them from hiding the fills or catching clicks.
        ui::shape(this, name.constData(), segment(n), -1, 0x00000000)
            ->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    const QFont ratingFont = ui::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    // The rating column starts at 3240 + 1215 + 105 = 4560, and 5760 − 4560 − 60 leaves it 1140
    // wide.
    const int ratingLeft = SegmentLeft + SegmentWidth + 105, ratingWidth = 5760 - ratingLeft - 60;
    Label5 = ui::label(this, "Label5", QStringLiteral("Danger"), ui::rect(ratingLeft, 255, ratingWidth, 300),
                       ratingFont, ui::bgr(0x000000FF));
    Label4 = ui::label(this, "Label4", QStringLiteral("Moderate"), ui::rect(ratingLeft, 1020, ratingWidth, 300),
                       ratingFont, ui::bgr(0x000080FF));
    Label3 = ui::label(this, "Label3", QStringLiteral("Safe Level"), ui::rect(ratingLeft, 1910, ratingWidth, 300),
                       ratingFont, ui::bgr(0x00800000));
    for (QLabel* l : {Label3, Label4, Label5}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->hide();
    }

    connect(Command1, &QPushButton::clicked, this, &danger::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &danger::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &danger::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &danger::Command2_Click);

    // The gauge is the result: an edit of either amount hides it, as a failed Find does.
    addGroup({Text1, Text2}, {});
    for (QLineEdit* box : {Text1, Text2})
        connect(box, &QLineEdit::textEdited, this, &danger::hideGauge);
}

// Band b (1..10) takes the open interval (3(b-1), 3(b-1)+4): the first has no lower bound, the
// last no upper one, so neighbouring bands share one point on each side of a boundary.
std::array<bool, 10> danger::bands(double r)
{
    // in{} starts with all ten bands false.
    std::array<bool, 10> in{};
    for (int b = 1; b <= 10; ++b) {
        // Bands are 4 wide but start only 3 apart. For example, 6.5 passes band 2 (below 7) and
        // band 3 (above 6), while exactly 3 fails band 2 (not above 3) and lands only in band 1.
        const double low = 3.0 * (b - 1), high = low + 4.0;
        // Band 1 catches everything below 4, including negatives, and band 10 catches everything
        // above 27.
        in[b - 1] = (b == 1 || r > low) && (b == 10 || r < high);
    }
    return in;
}

void danger::hideGauge()
{
    for (QFrame* s : Shape)
        s->hide();
    for (QLabel* l : {Label3, Label4, Label5})
        l->hide();
}

// Each Find shows its own result only; without an income there is no share to show, and the
// income box is marked.
void danger::Command1_Click()
{
    // The gauge is hidden before compute, so a Find that fails leaves it hidden.
    hideGauge();
    compute([&] {
        // Ties the multiplication to the payments box. For example, payments 400 give 40000, and
        // with income 2000 the percentage is 20, which passes only band 7 (18 to 22).
        const double percentOf = blame(Text1, [&] { return mul(value(Text1), 100.0); });
        const double income = value(Text2);
        // A zero income is reported against the income box rather than divided.
        const double r = divideBy(percentOf, Text2, income);
        const auto in = bands(r);
        for (int b = 1; b <= 10; ++b) {
            if (!in[b - 1])
                continue;
            // Segments 1 to b are shown for every band found. For example, with 12.5 both band 4
            // and band 5 match, so five segments show and both Safe Level and Moderate appear.
            for (int n = 0; n < b; ++n)
                Shape[n]->show();
            (b <= 4 ? Label3 : b <= 7 ? Label4 : Label5)->show();
        }
    });
}

void danger::Command3_Click()
{
    Text1->clear();
    Text2->clear();
    hideGauge();
}

void danger::Command4_Click()
{
    // exec keeps the help box modal until OK is pressed.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Numbrella"), QStringLiteral("Total credit card and loans."),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("msgHelp"));
    box.exec();
}

void danger::Command2_Click()
{
    // Close goes through the base window's unload.
    unload();
}
