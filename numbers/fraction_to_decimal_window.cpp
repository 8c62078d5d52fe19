/*
 * A window that divides a typed numerator by a typed denominator and shows the quotient as a
 * decimal. The constructor lays out both boxes with captions, registers them with the result label
 * as one calculation group and gives the denominator box a description. Find reads both boxes,
 * divides through calculation.divideBy so that a zero denominator is blamed on its own box, and
 * writes the quotient through formatGrouped.
 */
#include "numbers/fraction_to_decimal_window.h"

#include "common/ui.h"
#include "core/number_text.h"

using namespace calc;

namespace numbers {

FractionToDecimalWindow::FractionToDecimalWindow()
    : CalcWindow(4680, 1815)
{
    setLoadPlacement(2400);
    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);

    ui::shape(this, "Label4", ui::rect(120, 120, 3240, 1335), ui::colour::paleGrey, 0x00000000);
    numeratorBox = ui::input(this, "Text1", QString(), ui::rect(360, 240, 1380, 345), bold);
    ui::caption(this, "Label1", tr("Numerator"), ui::rect(1860, 285, 1380, 255),
                numeratorBox, bold, darkRed);
    denominatorBox = ui::input(this, "Text2", QString(), ui::rect(360, 675, 1380, 345), bold);
    ui::caption(this, "Label2", tr("Denominator"), ui::rect(1860, 720, 1380, 255),
                denominatorBox, bold, darkRed);
    decimalLabel = ui::output(this, "Label3", ui::rect(240, 1110, 3000, 300), bold, Qt::AlignCenter);
    decimalLabel->setFrameStyle(QFrame::NoFrame);
    ui::setForeground(decimalLabel, ui::bgr(ui::colour::darkBlue));
    decimalLabel->setAccessibleName(tr("Decimal"));
    calculation.addGroup({numeratorBox, denominatorBox}, {decimalLabel});
    // The denominator box is given the wording "the denominator"; the numerator box has none.
    calculation.describe(denominatorBox, {tr("the denominator")});

    auto* findButton = ui::findButton(this, "Command2", ui::rect(3510, 120, 975, 375));
    auto* clearButton = ui::clearButton(this, "Command3", ui::rect(3510, 600, 975, 375));
    ui::closeButton(this, "Command1", ui::rect(3510, 1080, 975, 375));
    connect(findButton, &QPushButton::clicked, this, &FractionToDecimalWindow::find);
    connect(clearButton, &QPushButton::clicked, this, &FractionToDecimalWindow::clear);
}

// An empty or zero denominator reads as 0: the division fails and the denominator is marked.
void FractionToDecimalWindow::find()
{
    calculation.compute([&] {
        const double numerator = calculation.value(numeratorBox);
        const double denominator = calculation.value(denominatorBox);
        // divideBy is given the denominator's box as well as its value, so a failed division marks
        // that box.
        const double quotient = calculation.divideBy(numerator, denominatorBox, denominator);
        // The quotient is written by formatGrouped with 6 as its second argument, not as its
        // shortest text.
        calculation.write(decimalLabel, calc::formatGrouped(quotient, 6));
    });
}

void FractionToDecimalWindow::clear()
{
    // Clear empties all three widgets directly, without going through calculation.
    numeratorBox->clear();
    denominatorBox->clear();
    decimalLabel->clear();
}

} // namespace numbers
