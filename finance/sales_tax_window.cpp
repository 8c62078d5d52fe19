/*
 * Builds the sales tax calculator: a price and a percent rate go in, and the tax and the price
 * with the tax come out. The constructor lays out two input boxes with their captions on the
 * right, two output labels with their captions on the left, and the Find, Clear and Close buttons.
 * It then registers both boxes and both labels with the calculation object as one group and gives
 * the rate box a description. find reads and writes only through that object, while clear empties
 * all four widgets directly.
 */
#include "finance/sales_tax_window.h"

#include "core/number_text.h"
#include "core/prices.h"
#include "common/ui.h"

using namespace calc;

namespace finance {

SalesTaxWindow::SalesTaxWindow()
    : CalcWindow(4995, 2775)
{
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont headingFont = ui::font(QStringLiteral("Arial"), 9.75, true, false, true);
    const QFont outFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);
    const QColor darkBlue = ui::bgr(ui::colour::darkBlue);

    // The price and the rate, each with its caption at the right.
    ui::frame(this, "Label7", ui::rect(120, 120, 3480, 1110));
    priceBox = ui::input(this, "Text1", QString(), ui::rect(240, 270, 1335, 315));
    rateBox = ui::input(this, "Text2", QString(), ui::rect(240, 750, 1335, 315));
    ui::caption(this, "Label1", tr("Price of Item"), ui::rect(1680, 270, 1860, 315), priceBox,
                captionFont, darkRed)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::caption(this, "Label2", tr("% Sales Tax"), ui::rect(1680, 750, 1860, 315), rateBox, captionFont,
                darkRed)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The results, each with its caption at the left.
    ui::frame(this, "Label8", ui::rect(120, 1380, 3480, 1110));
    taxLabel = ui::output(this, "Label5", ui::rect(1800, 1530, 1680, 315), outFont, Qt::AlignCenter);
    totalLabel = ui::output(this, "Label6", ui::rect(1800, 2010, 1680, 315), outFont, Qt::AlignCenter);
    ui::setForeground(taxLabel, darkBlue);
    ui::setForeground(totalLabel, darkBlue);
    ui::caption(this, "Label3", tr("Total Tax"), ui::rect(240, 1530, 1440, 315), taxLabel, headingFont,
                darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::caption(this, "Label4", tr("Total Cost"), ui::rect(240, 2010, 1440, 315), totalLabel,
                headingFont, darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(ui::findButton(this, "Command1", ui::rect(3750, 330, 1095, 375)), &QPushButton::clicked, this,
            &SalesTaxWindow::find);
    connect(ui::clearButton(this, "Command3", ui::rect(3750, 1050, 1095, 375)), &QPushButton::clicked, this,
            &SalesTaxWindow::clear);
    ui::closeButton(this, "Command2", ui::rect(3750, 1770, 1095, 375));

    // Both inputs feed both outputs, so the two boxes and the two labels form a single group
    // instead of one group per result.
    calculation.addGroup({priceBox, rateBox}, {taxLabel, totalLabel});
    calculation.describe(rateBox, {tr("the sales tax"), QStringLiteral(" %"), 0, 30});
}

void SalesTaxWindow::find()
{
    // The values are read with calculation.value and the results written with calculation.write
    // inside the compute callback, not on the widgets themselves, so every read and write of the
    // group goes through the calculation object.
    calculation.compute([&] {
        // A single salesTax call yields both the tax and the total, so the two labels always come
        // from the same pair of inputs.
        const SalesTax t = salesTax(calculation.value(priceBox), calculation.value(rateBox));
        calculation.write(totalLabel, formatDollars(t.total));
        calculation.write(taxLabel, formatDollars(t.tax));
    });
}

// Unlike some other calculators, this one resets to empty boxes rather than to preset values, and
// the results are emptied along with the inputs.
void SalesTaxWindow::clear()
{
    priceBox->clear();
    rateBox->clear();
    taxLabel->clear();
    totalLabel->clear();
}

} // namespace finance
