/*
 * The sales tax window: a price and a percentage go in, and the tax and the price plus tax come
 * out as dollar amounts to two places. Find does all the arithmetic inside compute, Clear empties
 * the inputs and the results, and Close unloads the window.
 */
#include "finance/Form1.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"

using namespace calc;

Form1::Form1()
    : CalcWindow(QStringLiteral("Form1"), QStringLiteral("Sales Tax"), 4995, 2775)
{
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont headingFont = ui::font(QStringLiteral("Arial"), 9.75, true, false, true);
    const QFont outFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QColor darkRed = ui::bgr(0x00000080);
    const QColor darkBlue = ui::bgr(0x00800000);

    // The price and the rate, each with its caption at the right.
    ui::frame(this, "Label7", ui::rect(120, 120, 3480, 1110));
    Text1 = ui::input(this, "Text1", QString(), ui::rect(240, 270, 1335, 315));
    Text2 = ui::input(this, "Text2", QString(), ui::rect(240, 750, 1335, 315));
    ui::caption(this, "Label1", QStringLiteral("Price of Item"), ui::rect(1680, 270, 1860, 315), Text1, captionFont,
                darkRed)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::caption(this, "Label2", QStringLiteral("% Sales Tax"), ui::rect(1680, 750, 1860, 315), Text2, captionFont,
                darkRed)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The results, each with its caption at the left.
    ui::frame(this, "Label8", ui::rect(120, 1380, 3480, 1110));
    Label5 = ui::output(this, "Label5", ui::rect(1800, 1530, 1680, 315), outFont, Qt::AlignCenter);
    Label6 = ui::output(this, "Label6", ui::rect(1800, 2010, 1680, 315), outFont, Qt::AlignCenter);
    ui::setForeground(Label5, darkBlue);
    ui::setForeground(Label6, darkBlue);
    ui::caption(this, "Label3", QStringLiteral("Total Tax"), ui::rect(240, 1530, 1440, 315), Label5, headingFont,
                darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::caption(this, "Label4", QStringLiteral("Total Cost"), ui::rect(240, 2010, 1440, 315), Label6, headingFont,
                darkRed)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Command1 = ui::findButton(this, "Command1", ui::rect(3750, 330, 1095, 375));
    Command3 = ui::clearButton(this, "Command3", ui::rect(3750, 1050, 1095, 375));
    Command2 = ui::closeButton(this, "Command2", ui::rect(3750, 1770, 1095, 375));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

    // The two inputs and the two results are handed to CalcWindow as one group.
    addGroup({Text1, Text2}, {Label5, Label6});
}

// The total adds the unrounded tax, so the two amounts shown need not add up to the cent.
void Form1::Command1_Click()
{
    compute([&] {
        // The percentage becomes a fraction: 7.25 gives 0.0725.
        const double rate = mul(value(Text2), 0.01);
        // Worked through: a price of 200 at 7.25 gives a tax of 14.5 and a total of 214.5, shown
        // as $14.50 and $214.50.
        const double tax = mul(value(Text1), rate);
        // The price box is read again here rather than kept from the line above.
        const double total = add(value(Text1), tax);
        // The total is written before the tax, and both come from the same unrounded values.
        Label6->setText(QLatin1Char('$') + format_grouped(total, 2));
        Label5->setText(QLatin1Char('$') + format_grouped(tax, 2));
    });
}

void Form1::Command3_Click()
{
    // Clear leaves all four fields empty rather than zeroed.
    Text1->clear();
    Text2->clear();
    Label5->clear();
    Label6->clear();
}

void Form1::Command2_Click()
{
    unload();
}
