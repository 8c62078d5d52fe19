/*
 * Builds the price mark-down calculator: Find takes the price less the percentage in the second
 * box and writes the result in dollars. The percentage is limited to 0 to 100 and named "the
 * mark-down" in failure messages. Clear empties both inputs and the result.
 */
#include "finance/mark_down_window.h"

#include "core/number_text.h"
#include "core/prices.h"
#include "common/ui.h"

using namespace calc;

namespace finance {

MarkDownWindow::MarkDownWindow()
    : CalcWindow(5010, 1830)
{
    ui::setWindowColour(this, ui::bgr(ui::colour::lightGrey));
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);

    ui::frame(this, "Label5", ui::rect(120, 120, 3600, 1590));
    priceBox = ui::input(this, "Text1", QString(), ui::rect(1860, 240, 1695, 315));
    percentBox = ui::input(this, "Text2", QString(), ui::rect(1860, 720, 1695, 315));
    // The result is bold and centred, and the next line turns it dark blue.
    finalCostLabel = ui::output(this, "Label3", ui::rect(1860, 1230, 1695, 345),
                                ui::font(QStringLiteral("Arial"), 9.75, true), Qt::AlignCenter);
    ui::setForeground(finalCostLabel, ui::bgr(ui::colour::darkBlue));
    ui::caption(this, "Label1", tr("Item Price"), ui::rect(180, 240, 1590, 315), priceBox, captionFont,
                darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::caption(this, "Label2", tr("% Mark Down"), ui::rect(180, 720, 1590, 315), percentBox,
                captionFont, darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The result's caption uses its own font, distinct from the two input captions.
    ui::caption(this, "Label4", tr("Final Cost"), ui::rect(180, 1245, 1590, 315), finalCostLabel,
                ui::font(QStringLiteral("Arial"), 9.75, true, false, true), darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(ui::findButton(this, "Command1", ui::rect(3810, 150, 1095, 375)), &QPushButton::clicked, this,
            &MarkDownWindow::find);
    connect(ui::clearButton(this, "Command3", ui::rect(3810, 705, 1095, 375)), &QPushButton::clicked, this,
            &MarkDownWindow::clear);
    ui::closeButton(this, "Command2", ui::rect(3810, 1260, 1095, 375));

    calculation.addGroup({priceBox, percentBox}, {finalCostLabel});
    calculation.describe(percentBox, {tr("the mark-down"), QStringLiteral(" %"), 0, 100});
}

void MarkDownWindow::find()
{
    calculation.compute([&] {
        // For example, a price of 100 with a mark-down of 20 gives 80.
        const double price = markedDown(calculation.value(priceBox), calculation.value(percentBox));
        calculation.write(finalCostLabel, formatDollars(price));
    });
}

void MarkDownWindow::clear()
{
    // Both inputs and the result are left empty, as at load.
    priceBox->clear();
    percentBox->clear();
    finalCostLabel->clear();
}

} // namespace finance
