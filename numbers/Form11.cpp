/*
 * Divides a typed numerator by a typed denominator and shows the quotient. The constructor places
 * both inputs with their captions and the result label, groups them with addGroup, and connects
 * Find, Clear and Close. Find reads both boxes inside compute, divides through divideBy, which is
 * handed the denominator's box, and formats the quotient grouped to six decimals. Clear empties
 * all three widgets without computing.
 */
#include "numbers/Form11.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"

namespace numbers {

Form11::Form11()
    : CalcWindow(QStringLiteral("Form11"), QStringLiteral("Fractions to Decimal"), 4680, 1815)
{
    setLoadPlacement(2400);
    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QColor darkRed = ui::bgr(0x00000080);

    ui::shape(this, "Label4", ui::rect(120, 120, 3240, 1335), 0x00E0E0E0, 0x00000000);
    Text1 = ui::input(this, "Text1", QString(), ui::rect(360, 240, 1380, 345), bold);
    ui::caption(this, "Label1", QStringLiteral("Numerator"), ui::rect(1860, 285, 1380, 255), Text1,
                bold, darkRed);
    Text2 = ui::input(this, "Text2", QString(), ui::rect(360, 675, 1380, 345), bold);
    ui::caption(this, "Label2", QStringLiteral("Denominator"), ui::rect(1860, 720, 1380, 255),
                Text2, bold, darkRed);
    Label3 = ui::output(this, "Label3", ui::rect(240, 1110, 3000, 300), bold, Qt::AlignCenter);
    Label3->setFrameStyle(QFrame::NoFrame);
    ui::setForeground(Label3, ui::bgr(0x00800000));
    addGroup({Text1, Text2}, {Label3});

    auto* find = ui::findButton(this, "Command2", ui::rect(3510, 120, 975, 375));
    auto* clear = ui::clearButton(this, "Command3", ui::rect(3510, 600, 975, 375));
    auto* close = ui::closeButton(this, "Command1", ui::rect(3510, 1080, 975, 375));
    connect(find, &QPushButton::clicked, this, &Form11::Command2_Click);
    connect(clear, &QPushButton::clicked, this, &Form11::Command3_Click);
    connect(close, &QPushButton::clicked, this, &CalcWindow::unload);
}

// An empty or zero denominator reads as 0: the division fails and the denominator is marked.
void Form11::Command2_Click()
{
    compute([&] {
        const double numerator = value(Text1);
        const double denominator = value(Text2);
        // Passing Text2 with the divisor lets divideBy tie a failing division to the denominator
        // box rather than to the numerator.
        const double q = divideBy(numerator, Text2, denominator);
        // The six-decimal, grouped text replaces whatever the label held before.
        Label3->setText(calc::format_grouped(q, 6));
    });
}

void Form11::Command3_Click()
{
    Text1->clear();
    Text2->clear();
    // Clearing only empties the widgets; nothing is computed until Find is pressed again.
    Label3->clear();
}

} // namespace numbers
