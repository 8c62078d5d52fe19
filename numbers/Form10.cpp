/*
 * Turns a typed decimal into a fraction. The constructor builds the input box and the result
 * label, ties them together with addGroup, and connects Find, Clear and Close. Find reads the box
 * and passes the value to clsMath::Num2Frac with a repeating block taken from the typed text;
 * Clear empties both.
 */
#include "numbers/Form10.h"

#include "common/ui.h"
#include "numbers/clsMath.h"

namespace numbers {

Form10::Form10()
    : CalcWindow(QStringLiteral("Form10"), QStringLiteral("Decimal to Fraction"), 3900, 1695)
{
    setLoadPlacement(2400);
    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);

    ui::shape(this, "Label3", ui::rect(120, 120, 2520, 1335), 0x00E0E0E0, 0x00000000);
    Text1 = ui::input(this, "Text1", QString(), ui::rect(480, 510, 1800, 345), bold);
    // Eleven characters at most.
    Text1->setMaxLength(11);
    QLabel* caption = ui::caption(this, "Label2", QStringLiteral("Enter Decimal"),
                                  ui::rect(240, 210, 2280, 255), Text1, bold, ui::bgr(0x00000080));
    caption->setAlignment(Qt::AlignCenter);
    Label1 = ui::output(this, "Label1", ui::rect(240, 960, 2280, 375),
                        ui::font(QStringLiteral("Arial"), 11.25, true), Qt::AlignCenter);
    Label1->setFrameStyle(QFrame::NoFrame);
    ui::setForeground(Label1, ui::bgr(0x00400000));
    addGroup({Text1}, {Label1});

    auto* find = ui::findButton(this, "Command1", ui::rect(2790, 120, 975, 375));
    auto* clear = ui::clearButton(this, "Command2", ui::rect(2790, 600, 975, 375));
    auto* close = ui::closeButton(this, "Command3", ui::rect(2790, 1080, 975, 375));
    connect(find, &QPushButton::clicked, this, &Form10::Command1_Click);
    connect(clear, &QPushButton::clicked, this, &Form10::Command2_Click);
    // Close goes straight to the window's unload.
    connect(close, &QPushButton::clicked, this, &CalcWindow::unload);
}

// An entry with four digits or more after the decimal separator is read as repeating its last
// four digits, so 0.3333 is a third; with fewer it is an exact decimal (0.375 is 3/8).
void Form10::Command1_Click()
{
    // The read and conversion run inside compute, which handles a read that fails.
    compute([&] {
        const double value = number(Text1);
        // The raw text goes along with the value because only the text keeps the digit count that
        // decides repetition: 0.3333 and 0.33330 may read as the same double.
        Label1->setText(clsMath().Num2Frac(value, repeatingBlock(Text1->text())));
    });
}

void Form10::Command2_Click()
{
    Text1->clear();
    Label1->clear();
}

} // namespace numbers
