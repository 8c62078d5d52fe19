/*
 * The car cost window: seven inputs give three results, which are the cost per mile, the fuel
 * bought over the years owned, and the actual cost over those years. Find builds the cost per mile
 * from fuel, upkeep, and the price less trade-in spread over all miles driven, then derives the
 * other two results from it. A "(Help)" label opens the shared years-owned Dialog, and Clear
 * empties every box and result.
 */
#include "finance/Form5.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "finance/controls.h"
#include "finance/Dialog.h"

using namespace calc;

Form5::Form5()
    : CalcWindow(QStringLiteral("Form5"), QStringLiteral("Cost of Driving Your Car"), 6120, 4920)
{
    ui::setWindowColour(this, ui::bgr(0x00808000));
    const QFont windowFont = ui::font(QStringLiteral("Arial"), 9, true);
    setFont(windowFont);
    const QFont smallFont = ui::font(QStringLiteral("MS Sans Serif"), 8.25);
    const QColor darkRed = ui::bgr(0x00000080);

    // The seven inputs in two columns, each caption above its box.
    ui::frame(this, "Label15", ui::rect(120, 120, 5880, 2460));
    const int leftCol = 240, rightCol = 3120;
    // Rows are 585 apart and each box sits 270 below its caption: row 2 has its caption at 1365
    // and its box at 1635.
    auto capTop = [](int i) { return 195 + i * 585; };
    auto boxTop = [](int i) { return 465 + i * 585; };
    Text1 = ui::input(this, "Text1", QString(), ui::rect(leftCol, boxTop(0), 2520, 315), smallFont);
    Text2 = ui::input(this, "Text2", QString(), ui::rect(leftCol, boxTop(1), 2520, 315), smallFont);
    Text3 = ui::input(this, "Text3", QString(), ui::rect(leftCol, boxTop(2), 2520, 315), windowFont);
    Text4 = ui::input(this, "Text4", QString(), ui::rect(leftCol, boxTop(3), 2520, 315), windowFont);
    Text6 = ui::input(this, "Text6", QString(), ui::rect(rightCol, boxTop(0), 2520, 315), windowFont);
    // The years box is narrower so that the help label at 4800 fits beside it: 3120 + 1560 ends at
    // 4680.
    Text5 = ui::input(this, "Text5", QString(), ui::rect(rightCol, boxTop(1), 1560, 315), windowFont);
    Text7 = ui::input(this, "Text7", QString(), ui::rect(rightCol, boxTop(2), 2520, 315), windowFont);
    // Each entry names a caption, its text, its column, its row for capTop, and the box it labels.
    struct Cap { const char* name; const char* text; int left, row; QWidget* buddy; };
    const Cap caps[] = {
        {"Label1", "Cost of Auto w/Interest", leftCol, 0, Text1},
        {"Label2", "Expected Trade/In Value", leftCol, 1, Text2},
        {"Label3", "Miles Driven Each Year", leftCol, 2, Text3},
        {"Label4", "Maintenance Cost per Year", leftCol, 3, Text4},
        {"Label5", "Cost of Fuel per Gallon", rightCol, 0, Text6},
        {"Label6", "Years Owned", rightCol, 1, Text5},
        {"Label7", "MPG", rightCol, 2, Text7},
    };
    // Each caption is tied to its box as buddy; the table order, not the names, sets the layout.
    for (const Cap& c : caps)
        ui::caption(this, c.name, QString::fromLatin1(c.text), ui::rect(c.left, capTop(c.row), 2640, 255), c.buddy,
                    windowFont, darkRed);
    // Under the years caption, beside its box.
    Label11 = ui::clickLabel(this, "Label11", QStringLiteral("(Help)"), ui::rect(4800, boxTop(1), 840, 315), windowFont,
                             ui::bgr(0x00000040));
    Label11->setAlignment(Qt::AlignCenter);
    Label11->setCursor(Qt::WhatsThisCursor);
    connect(Label11, &ui::ClickLabel::clicked, this, &Form5::Label11_Click);

    // The results, each caption at its left.
    ui::frame(this, "Label16", ui::rect(120, 2700, 4500, 2100));
    const QFont resultFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont resultCaption = ui::font(QStringLiteral("Arial"), 9.75, true, false, true);
    struct Result { const char* out; const char* caption; const char* text; int top; };
    const Result results[] = {
        {"Label13", "Label8", "Actual Cost", 2880},
        {"Label12", "Label9", "Total Fuel Cost", 3510},
        {"Label14", "Label10", "Cost to Drive Each Mile", 4140},
    };
    // Built in table order, then handed out by position, so outs[0] is the actual cost.
    QLabel* outs[3];
    for (int i = 0; i < 3; ++i) {
        const Result& r = results[i];
        outs[i] = ui::output(this, r.out, ui::rect(2640, r.top, 1800, 375), resultFont, Qt::AlignCenter);
        ui::setForeground(outs[i], ui::bgr(0x00800000));
        ui::caption(this, r.caption, QString::fromLatin1(r.text), ui::rect(180, r.top, 2400, 375), outs[i],
                    resultCaption, darkRed)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Label13 = outs[0];
    Label12 = outs[1];
    Label14 = outs[2];

    Command1 = ui::findButton(this, "Command1", ui::rect(4860, 3000, 1095, 375));
    Command3 = ui::clearButton(this, "Command3", ui::rect(4860, 3570, 1095, 375));
    Command2 = ui::closeButton(this, "Command2", ui::rect(4860, 4140, 1095, 375));
    connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form5::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &Form5::Command2_Click);

    addGroup({Text1, Text2, Text3, Text4, Text5, Text6, Text7}, {Label13, Label12, Label14});
}

// A divisor of 0 (no MPG, no miles, no years) ends Find with its box marked.
void Form5::Command1_Click()
{
    // Worked through: price 20000, trade-in 5000, 12000 miles, upkeep 600, 5 years, fuel 3 and 30
    // MPG give 0.1 fuel and 0.05 upkeep per mile and 60000 miles. Then 15000 / 60000 = 0.25, so
    // the results are 0.40 per mile, 6000 in fuel and 24000 actual cost.
    compute([&] {
        const double price = value(Text1);
        const double tradeIn = value(Text2);
        const double miles = value(Text3);
        const double upkeep = value(Text4);
        const double years = value(Text5);
        const double fuel = value(Text6);
        const double mpg = value(Text7);

        // Fuel is checked first, so with both MPG and miles at 0 only the MPG box is marked.
        const double fuelPerMile = divideBy(fuel, Text7, mpg);
        const double upkeepPerMile = divideBy(upkeep, Text3, miles);
        // The price less the trade-in is what gets spread over the miles; a trade-in above the
        // price makes it negative.
        const double net = sub(price, tradeIn);
        const double distance = blame(Text5, [&] { return mul(miles, years); });
        // The miles are not 0 by now: no distance means no years.
        const double perMile = add(divideBy(net, Text5, distance),
                                   add(upkeepPerMile, fuelPerMile));
        Label14->setText(QLatin1Char('$') + format_grouped(perMile, 2));
        // Gallons bought are the miles over the MPG, which is non-zero here because the fuel
        // division has already passed.
        Label12->setText(QLatin1Char('$') + format_grouped(mul(fuel, div(distance, mpg)), 2));
        // From the unrounded cost per mile.
        Label13->setText(QLatin1Char('$') + format_grouped(mul(mul(miles, years), perMile), 2));
    });
}

// Repeated clicks reuse one dialog; see Dialog::showFor.
void Form5::Label11_Click()
{
    Dialog::showFor(this);
}

void Form5::Command3_Click()
{
    for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text6, Text7})
        e->clear();
    for (QLabel* l : {Label13, Label12, Label14})
        l->clear();
}

void Form5::Command2_Click()
{
    unload();
}
