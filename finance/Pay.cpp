/*
 * The wage statistics window: a gross amount and five withholdings go in, and Find shows each
 * withholding as a percentage of the gross, plus their sum, all to three places. Every box starts
 * at finance::preset(0). Clear puts that value back rather than emptying the boxes, while the
 * results are emptied.
 */
#include "finance/Pay.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "finance/controls.h"

using namespace calc;

Pay::Pay()
    : CalcWindow(QStringLiteral("Pay"), QStringLiteral("Wage Statistics"), 5415, 4485)
{
    setLoadPlacement(2450);
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QFont headingFont = ui::font(QStringLiteral("Arial"), 9, true, false, true);
    const QFont outFont = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QColor darkRed = ui::bgr(0x00000080);
    const QColor darkBrown = ui::bgr(0x00000040);

    ui::frame(this, "Label16", ui::rect(120, 120, 5175, 3615));

    // Shared layout: the withholding boxes sit in one column from 1860 and the percentage labels
    // in another from 3420.
    const int boxLeft = 1860, boxW = 1215, boxH = 315, shareLeft = 3420, shareW = 1455;
    Text1 = ui::input(this, "Text1", finance::preset(0), ui::rect(boxLeft, 300, boxW, boxH));
    ui::caption(this, "Label1", QStringLiteral("Gross Earnings"), ui::rect(180, 315, 1590, 285), Text1,
                captionFont, darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ui::label(this, "Label7", QStringLiteral("Withholdings"), ui::rect(boxLeft - 120, 840, boxW + 240, 300),
              headingFont, darkBrown)
        ->setAlignment(Qt::AlignCenter);
    ui::label(this, "Label9", QStringLiteral("Percent Withheld"), ui::rect(shareLeft - 120, 840, shareW + 240, 300),
              headingFont, darkBrown)
        ->setAlignment(Qt::AlignCenter);

    struct Row { const char* box; const char* share; const char* caption; const char* text; };
    const Row rows[] = {
        {"Text2", "Label8", "Label2", "Federal"},
        {"Text3", "Label12", "Label3", "State"},
        {"Text4", "Label13", "Label4", "Social Security"},
        {"Text5", "Label14", "Label5", "Insurance"},
        {"Text6", "Label15", "Label6", "Other"},
    };
    QLineEdit* boxes[5];
    QLabel* shares[5];
    for (int i = 0; i < 5; ++i) {
        // Rows are 400 apart from 1200, so the fifth row sits at 2800, above the total at 3300.
        const int top = 1200 + i * 400;
        boxes[i] = ui::input(this, rows[i].box, finance::preset(0), ui::rect(boxLeft, top, boxW, boxH));
        shares[i] = ui::output(this, rows[i].share, ui::rect(shareLeft, top, shareW, boxH), outFont, Qt::AlignCenter);
        ui::caption(this, rows[i].caption, QString::fromLatin1(rows[i].text), ui::rect(180, top + 15, 1590, 285),
                    boxes[i], captionFont, darkRed)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Handed out by position, so the row table's order decides which box is Text2 to Text6.
    Text2 = boxes[0];
    Text3 = boxes[1];
    Text4 = boxes[2];
    Text5 = boxes[3];
    Text6 = boxes[4];
    Label8 = shares[0];
    Label12 = shares[1];
    Label13 = shares[2];
    Label14 = shares[3];
    Label15 = shares[4];

    Label10 = ui::output(this, "Label10", ui::rect(shareLeft, 3300, shareW, boxH), outFont, Qt::AlignCenter);
    // The caption spans from the box column to just before the share column: 3420 - 1860 - 90 =
    // 1470 wide.
    ui::caption(this, "Label11", QStringLiteral("Total Withheld"), ui::rect(boxLeft, 3315, shareLeft - boxLeft - 90, 285),
                Label10, captionFont, darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Calc1 = ui::findButton(this, "Calc1", ui::rect(690, 3900, 1095, 375));
    Command1 = ui::clearButton(this, "Command1", ui::rect(2160, 3900, 1095, 375));
    Command2 = ui::closeButton(this, "Command2", ui::rect(3630, 3900, 1095, 375));
    connect(Calc1, &QPushButton::clicked, this, &Pay::Calc1_Click);
    connect(Command1, &QPushButton::clicked, this, &Pay::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Pay::Command2_Click);

    // All six boxes and all six percentage labels form one group.
    addGroup({Text1, Text2, Text3, Text4, Text5, Text6}, {Label8, Label12, Label13, Label14, Label15, Label10});
}

// Without a gross there are no shares: the gross box is marked.
void Pay::Calc1_Click()
{
    compute([&] {
        const double gross = value(Text1);
        // Each withholding box is paired with the label that shows its share.
        const std::pair<QLineEdit*, QLabel*> rows[] = {
            {Text2, Label8}, {Text3, Label12}, {Text4, Label13}, {Text5, Label14}, {Text6, Label15}};
        double total = 0.0;
        for (const auto& [box, share] : rows) {
            const double part = value(box);
            // Every row divides by the same gross, so a zero gross fails on the first row before
            // any share is written. Worked through: a gross of 2000 with 300 federal gives 300 /
            // 2000 * 100 = 15.
            const double percent = mul(divideBy(part, Text1, gross), 100.0);
            share->setText(format_grouped(percent, 3) + QLatin1Char('%'));
            // The total adds the unrounded percentages, so it can differ in the last place from
            // the sum of the shares shown.
            total = add(total, percent);
        }
        Label10->setText(format_grouped(total, 3) + QLatin1Char('%'));
    });
}

void Pay::Command1_Click()
{
    // Reset to the preset value, not emptied, matching how the constructor fills the boxes.
    for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text6})
        e->setText(finance::preset(0));
    for (QLabel* l : {Label8, Label12, Label13, Label14, Label15, Label10})
        l->clear();
}

void Pay::Command2_Click()
{
    unload();
}
