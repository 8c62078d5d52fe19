/*
 * The price mark-down window: Find takes an item price and a percentage off and shows the price
 * less that share as a dollar amount to two places. Clear empties the two inputs and the result,
 * and Close unloads the window.
 */
#include "finance/Form2.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "finance/controls.h"

using namespace calc;

Form2::Form2()
    : CalcWindow(QStringLiteral("Form2"), QStringLiteral("Price Mark-Down"), 5010, 1830)
{
    ui::setWindowColour(this, ui::bgr(0x00C0C0C0));
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QColor darkRed = ui::bgr(0x00000080);

    ui::frame(this, "Label5", ui::rect(120, 120, 3600, 1590));
    Text1 = ui::input(this, "Text1", QString(), ui::rect(1860, 240, 1695, 315));
    Text2 = ui::input(this, "Text2", QString(), ui::rect(1860, 720, 1695, 315));
    Label3 = ui::output(this, "Label3", ui::rect(1860, 1230, 1695, 345), ui::font(QStringLiteral("Arial"), 9.75, true),
                        Qt::AlignCenter);
    ui::setForeground(Label3, ui::bgr(0x00800000));
    ui::caption(this, "Label1", QStringLiteral("Item Price"), ui::rect(180, 240, 1590, 315), Text1, captionFont,
                darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::caption(this, "Label2", QStringLiteral("% Mark Down"), ui::rect(180, 720, 1590, 315), Text2, captionFont,
                darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::caption(this, "Label4", QStringLiteral("Final Cost"), ui::rect(180, 1245, 1590, 315), Label3,
                ui::font(QStringLiteral("Arial"), 9.75, true, false, true), darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Command1 = ui::findButton(this, "Command1", ui::rect(3810, 150, 1095, 375));
    Command3 = ui::clearButton(this, "Command3", ui::rect(3810, 705, 1095, 375));
    Command2 = ui::closeButton(this, "Command2", ui::rect(3810, 1260, 1095, 375));
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);

    // Both inputs and the single result go to CalcWindow as one group.
    addGroup({Text1, Text2}, {Label3});
}

void Form2::Command1_Click()
{
    compute([&] {
        // Worked through: a price of 80 at 25 percent gives a rate of 0.25, a cut of 20 and a
        // final cost of 60, shown as $60.00.
        const double rate = mul(value(Text2), 0.01);
        const double price = value(Text1);
        // The cut is subtracted from the price, so a rate of 100 gives 0 and a rate above 100
        // gives a negative cost.
        Label3->setText(QLatin1Char('$') + format_grouped(sub(price, mul(price, rate)), 2));
    });
}

void Form2::Command3_Click()
{
    Text1->clear();
    Text2->clear();
    Label3->clear();
}

void Form2::Command2_Click()
{
    unload();
}
