/*
 * Builds the appliance cost window and works out its monthly cost. The constructor lays out four
 * input boxes with captions, a Table link, a result label and Find, Clear and Close buttons, then
 * registers the boxes and the label as one group. Find turns the wattage into kilowatts,
 * multiplies by hours and by rate, adds the price spread over LifeMonths and writes the dollar
 * total. Each checked step is blamed on the box calc::largestShare picks among that step's inputs.
 * setWattage takes a value chosen in the wattage list.
 */
#include "energy/Form12.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "common/workspace.h"

namespace energy {

namespace {
const QColor DarkRed = ui::bgr(0x00000080);
const QColor DarkBlue = ui::bgr(0x00800000);
// Months in the fifteen-year life over which the purchase price is spread.
constexpr double LifeMonths = 15 * 12;
} // namespace

Form12::Form12()
    : CalcWindow(QStringLiteral("Form12"), QStringLiteral("What an Appliance Will Cost You"), 4785, 3930)
{
    const QFont boxFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 9.75, true);

    ui::frame(this, "Frame1", ui::rect(120, 120, 4545, 1980));

    struct Row {
        const char* box;
        const char* label;
        const char* caption;
    };
    static const Row rows[4] = {
        {"Text1", "Label2", "Appliance Cost"},
        {"Text2", "Label3", "Wattage"},
        {"Text3", "Label5", "kwh Energy Charge"},
        {"Text4", "Label6", "Hours Used per Month"},
    };
    QLineEdit* boxes[4];
    for (int i = 0; i < 4; ++i) {
        // Rows start at 255, 705, 1155 and 1605; each 375-high box leaves a gap of 75 before the
        // next row.
        const int top = 255 + i * 450;
        boxes[i] = ui::input(this, rows[i].box, QString(), ui::rect(300, top, 1335, 375), boxFont);
        QLabel* c = ui::caption(this, rows[i].label, QLatin1String(rows[i].caption),
                                ui::rect(1755, top, 2790, 375), boxes[i], captionFont, DarkRed);
        c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        c->setWordWrap(false);
    }
    Text1 = boxes[0];
    Text2 = boxes[1];
    Text3 = boxes[2];
    Text4 = boxes[3];

    // A top of 705 puts the link on the same line as the Wattage row, the second row.
    ui::ClickLabel* table = ui::clickLabel(this, "Label4", QStringLiteral("Table"),
                                           ui::rect(2820, 705, 675, 375),
                                           ui::font(QStringLiteral("Arial"), 9, true, true, true),
                                           DarkBlue);
    table->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setToolTip(QStringLiteral("Wattage for Common Appliances"));
    connect(table, &ui::ClickLabel::clicked, this, &Form12::Label4_Click);

    ui::frame(this, "Frame2", ui::rect(120, 2220, 3000, 1560));
    Label1 = ui::output(this, "Label1", ui::rect(360, 2355, 2520, 450),
                        ui::font(QStringLiteral("Arial"), 12, true), Qt::AlignCenter);
    ui::setForeground(Label1, DarkBlue);
    ui::setBackground(Label1, Qt::white);
    QLabel* l7 = ui::label(this, "Label7", QStringLiteral("Cost per Month"),
                           ui::rect(240, 2910, 2760, 300),
                           ui::font(QStringLiteral("Arial"), 9.75, true), DarkRed);
    l7->setAlignment(Qt::AlignCenter);
    QLabel* l8 = ui::label(this, "Label8", QStringLiteral("(15 year life-span)"),
                           ui::rect(240, 3240, 2760, 300),
                           ui::font(QStringLiteral("Arial"), 9, true), DarkRed);
    l8->setAlignment(Qt::AlignCenter);

    QPushButton* find = ui::findButton(this, "Command1", ui::rect(3390, 2265, 1095, 375));
    QPushButton* clear = ui::clearButton(this, "Command3", ui::rect(3390, 2835, 1095, 375));
    QPushButton* close = ui::closeButton(this, "Command2", ui::rect(3390, 3405, 1095, 375));
    connect(find, &QPushButton::clicked, this, &Form12::Command1_Click);
    connect(clear, &QPushButton::clicked, this, &Form12::Command3_Click);
    connect(close, &QPushButton::clicked, this, &Form12::unload);

    addGroup({Text1, Text2, Text3, Text4}, {Label1});
}

void Form12::Label4_Click()
{
    // With no workspace instance the click does nothing.
    if (auto* w = calc::Workspace::instance())
        w->open(QStringLiteral("watts"));
}

void Form12::Command1_Click()
{
    compute([&] {
        const double watts = value(Text2);
        const double hours = value(Text4);
        const double rate = value(Text3);
        // Kilowatts: 1500 watts gives 1.5.
        const double kw = watts / 1000;
        // Picked over all three factors, since the energy step that uses it depends on each of
        // them.
        const QLineEdit* running = calc::largestShare({{Text2, kw}, {Text4, hours}, {Text3, rate}});
        // The kilowatt-hours depend only on wattage and hours, so the rate is left out of this
        // pick.
        const double kwh = blame(calc::largestShare({{Text2, kw}, {Text4, hours}}),
                                 [&] { return calc::mul(kw, hours); });
        const double energy = blame(running, [&] { return calc::mul(kwh, rate); });
        // A plain division by the constant 180, not wrapped in blame: a price of 900 gives 5 a
        // month.
        const double purchase = value(Text1) / LifeMonths;
        // Traced: 1500 W for 100 hours at 0.12 gives 150 kWh and 18 of energy; with a 900 price
        // the total is 5 + 18 = 23.
        const double cost = blame(calc::largestShare({{Text1, purchase}, {running, energy}}),
                                  [&] { return calc::add(purchase, energy); });
        // Written last, so a step that raises never reaches the label.
        Label1->setText(QStringLiteral("$") + calc::format_grouped(cost, 2));
    });
}

void Form12::setWattage(const QString& watts)
{
    Text2->setText(watts);
    // 0 is the one group the constructor adds.
    clearResults(0);
}

void Form12::Command3_Click()
{
    // Clear empties every box, the price included, and the result.
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Label1->clear();
}

} // namespace energy
