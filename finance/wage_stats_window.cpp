/*
 * Builds the wage statistics calculator: gross earnings and five withholding amounts go in, and
 * each withholding's percent of the gross and the sum of those percents come out. The constructor
 * builds the gross box and then five rows from a table of object names and captions, with every
 * box preset to preset(0). It registers the six boxes and the six output labels with the
 * calculation object as one group. find computes each share through that object; clear puts the
 * presets back and empties every result.
 */
#include "finance/wage_stats_window.h"

#include "core/failure.h"
#include "core/input_fault.h"
#include "core/number_text.h"
#include "core/wage_statistics.h"
#include "common/ui.h"
#include "finance/preset.h"

using namespace calc;

namespace finance {

WageStatsWindow::WageStatsWindow()
    : CalcWindow(5415, 4485)
{
    setLoadPlacement(2450);
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QFont headingFont = ui::font(QStringLiteral("Arial"), 9, true, false, true);
    const QFont outFont = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);
    const QColor maroon = ui::bgr(ui::colour::maroon);

    ui::frame(this, "Label16", ui::rect(120, 120, 5175, 3615));

    // Each withholding box shares its left edge and size with the gross box, and each share label
    // sits in a second column starting at shareLeft.
    const int boxLeft = 1860, boxW = 1215, boxH = 315, shareLeft = 3420, shareW = 1455;
    grossBox = ui::input(this, "Text1", preset(0), ui::rect(boxLeft, 300, boxW, boxH));
    ui::caption(this, "Label1", tr("Gross Earnings"), ui::rect(180, 315, 1590, 285), grossBox,
                captionFont, darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ui::label(this, "Label7", tr("Withholdings"), ui::rect(boxLeft - 120, 840, boxW + 240, 300),
              headingFont, maroon)
        ->setAlignment(Qt::AlignCenter);
    ui::label(this, "Label9", tr("Percent Withheld"), ui::rect(shareLeft - 120, 840, shareW + 240, 300),
              headingFont, maroon)
        ->setAlignment(Qt::AlignCenter);

    // Each row gives the object names of its box, share label and caption, plus the caption text.
    // QT_TR_NOOP only marks that text for translation, so tr is applied where it is used.
    struct Row { const char* box; const char* share; const char* caption; const char* text; };
    const Row rows[] = {
        {"Text2", "Label8", "Label2", QT_TR_NOOP("Federal")},
        {"Text3", "Label12", "Label3", QT_TR_NOOP("State")},
        {"Text4", "Label13", "Label4", QT_TR_NOOP("Social Security")},
        {"Text5", "Label14", "Label5", QT_TR_NOOP("Insurance")},
        {"Text6", "Label15", "Label6", QT_TR_NOOP("Other")},
    };
    for (int i = 0; i < 5; ++i) {
        // The rows are 400 apart starting at 1200, so the fifth row is at 2800 and the total at
        // 3300 sits below it.
        const int top = 1200 + i * 400;
        withholdingBoxes[i] = ui::input(this, rows[i].box, preset(0), ui::rect(boxLeft, top, boxW, boxH));
        shareLabels[i] = ui::output(this, rows[i].share, ui::rect(shareLeft, top, shareW, boxH), outFont, Qt::AlignCenter);
        // A share label has no caption of its own, so its accessible name joins the row's caption
        // to the column heading, as in "Federal, Percent Withheld".
        shareLabels[i]->setAccessibleName(tr("%1, Percent Withheld").arg(tr(rows[i].text)));
        ui::caption(this, rows[i].caption, tr(rows[i].text), ui::rect(180, top + 15, 1590, 285),
                    withholdingBoxes[i], captionFont, darkRed)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    totalShareLabel = ui::output(this, "Label10", ui::rect(shareLeft, 3300, shareW, boxH), outFont, Qt::AlignCenter);
    ui::caption(this, "Label11", tr("Total Withheld"), ui::rect(boxLeft, 3315, shareLeft - boxLeft - 90, 285),
                totalShareLabel, captionFont, darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(ui::findButton(this, "Calc1", ui::rect(690, 3900, 1095, 375)), &QPushButton::clicked, this,
            &WageStatsWindow::find);
    connect(ui::clearButton(this, "Command1", ui::rect(2160, 3900, 1095, 375)), &QPushButton::clicked, this,
            &WageStatsWindow::clear);
    ui::closeButton(this, "Command2", ui::rect(3630, 3900, 1095, 375));

    // All six inputs and six outputs form one group, because every share depends on the gross as
    // well as on its own withholding.
    calculation.addGroup({grossBox, withholdingBoxes[0], withholdingBoxes[1], withholdingBoxes[2],
                          withholdingBoxes[3], withholdingBoxes[4]},
                         {shareLabels[0], shareLabels[1], shareLabels[2], shareLabels[3], shareLabels[4],
                          totalShareLabel});
    calculation.describe(grossBox, {tr("the gross pay"), {}, 0});
}

// Without a gross there are no shares: the gross box is marked.
void WageStatsWindow::find()
{
    // The running total is summed inside the same compute call, so the total label is written only
    // once all five shares have been computed.
    calculation.compute([&] {
        const double gross = calculation.value(grossBox);
        double total = 0.0;
        for (int i = 0; i < 5; ++i) {
            // Each share is computed inside withInputs, which names its own withholding box and
            // the gross box as the inputs that result depends on.
            const double percent = calculation.withInputs({withholdingBoxes[i], grossBox}, [&] {
                return withheldPercent(calculation.value(withholdingBoxes[i]), gross);
            });
            // Each share and the total are formatted with formatGrouped(…, 3) followed by a
            // percent sign.
            calculation.write(shareLabels[i], formatGrouped(percent, 3) + QLatin1Char('%'));
            total = add(total, percent);
        }
        calculation.write(totalShareLabel, formatGrouped(total, 3) + QLatin1Char('%'));
    });
}

void WageStatsWindow::clear()
{
    // Clear puts back the same preset(0) values the constructor used, rather than leaving the
    // boxes empty.
    grossBox->setText(preset(0));
    for (QLineEdit* e : withholdingBoxes)
        e->setText(preset(0));
    for (QLabel* l : shareLabels)
        l->clear();
    totalShareLabel->clear();
}

} // namespace finance
