/*
 * Builds the debt indicator window from two boxes, a ten-segment gauge with outlines and three
 * rating labels. It leaves the figures to core's debtPercent, debtBands and debtRating. find hides
 * the gauge and, inside calculation.compute, gets the percentage with both boxes named as its
 * inputs. It then shows segments 1 to b for every band debtBands reports, plus the label that
 * debtRating gives that band. The gauge is the only output. The live group's callback, clear and
 * every Find all go through hideGauge, so no display outlives its inputs.
 */
#include "finance/debt_indicator_window.h"

#include "core/debt_ratio.h"
#include "core/failure.h"
#include "core/input_fault.h"
#include "common/message.h"
#include "common/ui.h"
#include "version.h"

#include <QMessageBox>

using namespace calc;

namespace finance {

namespace {
constexpr int SegmentLeft = 3240, SegmentTop = 20, SegmentWidth = 1215, SegmentHeight = 255;
// orange is shared by segments 5 to 7 and the Moderate label, so the two always match.
constexpr std::uint32_t orange = 0x000080FF;

QRect segment(int n) // n = 1 (bottom) .. 10 (top)
{
    // Segment 1 lands at y 20 + 9 × 255 = 2315, and segment 10 at the top (y 20).
    return ui::rect(SegmentLeft, SegmentTop + (10 - n) * SegmentHeight, SegmentWidth, SegmentHeight);
}
} // namespace

DebtIndicatorWindow::DebtIndicatorWindow()
    : CalcWindow(5760, 2595)
{
    const QColor darkRed = ui::bgr(ui::colour::darkRed);
    const QFont captionFont = ui::font(QStringLiteral("MS Sans Serif"), 8.25);

    ui::frame(this, "Label6", ui::rect(120, 120, 2895, 1560));
    paymentsBox = ui::input(this, "Text1", QString(), ui::rect(720, 510, 1695, 315));
    incomeBox = ui::input(this, "Text2", QString(), ui::rect(720, 1230, 1695, 315));
    ui::caption(this, "Label1", tr("Monthly Payments (except housing)"), ui::rect(180, 210, 2775, 285),
                paymentsBox, captionFont, darkRed)
        ->setAlignment(Qt::AlignCenter);
    ui::caption(this, "Label2", tr("Monthly Income (take-home pay)"), ui::rect(180, 930, 2775, 285),
                incomeBox, captionFont, darkRed)
        ->setAlignment(Qt::AlignCenter);

    connect(ui::findButton(this, "Command1", ui::rect(352, 1800, 1095, 375)), &QPushButton::clicked, this,
            &DebtIndicatorWindow::find);
    connect(ui::clearButton(this, "Command3", ui::rect(1687, 1800, 1095, 375)), &QPushButton::clicked, this,
            &DebtIndicatorWindow::clear);
    connect(ui::button(this, "Command4", tr(" Help"), ui::rect(352, 2190, 1095, 375), ui::Icon::Help),
            &QPushButton::clicked, this, &DebtIndicatorWindow::showHelp);
    ui::closeButton(this, "Command2", ui::rect(1687, 2190, 1095, 375));

    // The gauge: four blue, three orange and three red segments, each under its own outline.
    for (int n = 1; n <= 10; ++n) {
        // The first four segments, the next three and the last three each take one colour.
        const std::uint32_t colour = n <= 4 ? 0x00C00000 : n <= 7 ? orange : ui::colour::red;
        const QByteArray name = "Shape" + QByteArray::number(n);
        // Only the fills are kept, with segments[0] at the bottom.
        segments[n - 1] = ui::shape(this, name.constData(), segment(n), colour);
        segments[n - 1]->hide();
    }
    for (int n = 1; n <= 10; ++n) {
        const QByteArray name = "Shape" + QByteArray::number(n + 10);
        // The outlines come after the fills, so they paint above them. Mouse transparency lets
        // clicks reach the widgets below.
        ui::shape(this, name.constData(), segment(n), -1, 0x00000000)
            ->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    const QFont ratingFont = ui::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    // The rating column is 4560 from the left and 1140 wide.
    const int ratingLeft = SegmentLeft + SegmentWidth + 105, ratingWidth = 5760 - ratingLeft - 60;
    dangerLabel = ui::label(this, "Label5", tr("Danger"), ui::rect(ratingLeft, 255, ratingWidth, 300),
                            ratingFont, ui::bgr(ui::colour::red));
    moderateLabel = ui::label(this, "Label4", tr("Moderate"), ui::rect(ratingLeft, 1020, ratingWidth, 300),
                              ratingFont, ui::bgr(orange));
    safeLabel = ui::label(this, "Label3", tr("Safe Level"), ui::rect(ratingLeft, 1910, ratingWidth, 300),
                          ratingFont, ui::bgr(ui::colour::darkBlue));
    for (QLabel* l : {safeLabel, moderateLabel, dangerLabel}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->hide();
    }

    // The gauge is the result: an edit of either amount hides it, as a failed Find does.
    calculation.addLiveGroup({paymentsBox, incomeBox}, {}, [this] { hideGauge(); });
    // Only the income box gets a phrase and a lower figure of 0.
    calculation.describe(incomeBox, {tr("the monthly income"), {}, 0});
}

void DebtIndicatorWindow::hideGauge()
{
    for (QFrame* s : segments)
        s->hide();
    for (QLabel* l : {safeLabel, moderateLabel, dangerLabel})
        l->hide();
}

// Each Find shows its own result only; without an income there is no share to show, and the
// income box is marked.
void DebtIndicatorWindow::find()
{
    // The gauge is hidden first, so a failed compute leaves nothing showing.
    hideGauge();
    calculation.compute([&] {
        // Naming both boxes as inputs ties a failure in debtPercent to the payments and the income
        // together.
        const double percent = calculation.withInputs({paymentsBox, incomeBox}, [&] {
            return debtPercent(calculation.value(paymentsBox), calculation.value(incomeBox));
        });
        const auto in = debtBands(percent);
        // When debtBands reports two bands, the higher one's segments include the lower one's.
        // Both ratings can show if the bands fall under different ratings.
        for (int b = 1; b <= 10; ++b) {
            if (!in[b - 1])
                continue;
            for (int n = 0; n < b; ++n)
                segments[n]->show();
            switch (debtRating(b)) {
            case DebtRating::Safe: safeLabel->show(); break;
            case DebtRating::Moderate: moderateLabel->show(); break;
            case DebtRating::Danger: dangerLabel->show(); break;
            }
        }
    });
}

void DebtIndicatorWindow::clear()
{
    // clear empties both boxes itself and calls hideGauge directly rather than relying on the live
    // group's callback.
    paymentsBox->clear();
    incomeBox->clear();
    hideGauge();
}

void DebtIndicatorWindow::showHelp()
{
    // The title comes from programName, and msgHelp names the box so it can be found by object
    // name.
    ui::message(this, QMessageBox::NoIcon, QString::fromLatin1(programName), tr("Total credit card and loans."),
                QMessageBox::Ok, QMessageBox::NoButton, "msgHelp");
}

} // namespace finance
