/*
 * A window that reads a decimal from one box and shows it as a fraction in a label. The
 * constructor registers the box and label as one calculation group and connects Find and Clear.
 * Find reads the box as a number and hands decimalToFraction both that value and the count of
 * decimals that typedDecimals finds in the raw text.
 */
#include "numbers/decimal_to_fraction_window.h"

#include "common/ui.h"
#include "core/fractions.h"

using namespace calc;

namespace numbers {

DecimalToFractionWindow::DecimalToFractionWindow()
    : CalcWindow(3900, 1695)
{
    setLoadPlacement(2400);
    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);

    ui::shape(this, "Label3", ui::rect(120, 120, 2520, 1335), ui::colour::paleGrey, 0x00000000);
    decimalBox = ui::input(this, "Text1", QString(), ui::rect(480, 510, 1800, 345), bold);
    // At most 11 characters can be typed, sign and point included.
    decimalBox->setMaxLength(11);
    QLabel* caption = ui::caption(this, "Label2", tr("Enter Decimal"),
                                  ui::rect(240, 210, 2280, 255), decimalBox, bold,
                                  ui::bgr(ui::colour::darkRed));
    caption->setAlignment(Qt::AlignCenter);
    fractionLabel = ui::output(this, "Label1", ui::rect(240, 960, 2280, 375),
                               ui::font(QStringLiteral("Arial"), 11.25, true), Qt::AlignCenter);
    fractionLabel->setFrameStyle(QFrame::NoFrame);
    ui::setForeground(fractionLabel, ui::bgr(ui::colour::navy));
    fractionLabel->setAccessibleName(tr("Fraction"));
    calculation.addGroup({decimalBox}, {fractionLabel});

    auto* findButton = ui::findButton(this, "Command1", ui::rect(2790, 120, 975, 375));
    auto* clearButton = ui::clearButton(this, "Command2", ui::rect(2790, 600, 975, 375));
    ui::closeButton(this, "Command3", ui::rect(2790, 1080, 975, 375));
    connect(findButton, &QPushButton::clicked, this, &DecimalToFractionWindow::find);
    connect(clearButton, &QPushButton::clicked, this, &DecimalToFractionWindow::clear);
}

// Up to three decimals typed give the exact fraction (0.375 is 3/8); more give the simplest
// fraction that shows as the digits typed (0.3333 is 1/3).
void DecimalToFractionWindow::find()
{
    calculation.compute([&] {
        // The value comes through calculation.number, while the decimal count is taken from the
        // text as typed, not from the value.
        const double value = calculation.number(decimalBox);
        calculation.write(fractionLabel, decimalToFraction(value, typedDecimals(decimalBox->text())));
    });
}

void DecimalToFractionWindow::clear()
{
    // Clear empties both widgets directly, without going through calculation.
    decimalBox->clear();
    fractionLabel->clear();
}

} // namespace numbers
