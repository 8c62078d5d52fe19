/*
 * Builds a window of seven input boxes and three result labels, and works out the costs of owning
 * a car on Find. The constructor lays out the widgets with the ui helpers, registers all boxes and
 * labels as one group with the shared calculation object, and gives four of the boxes a phrase and
 * limits. find runs inside calculation.compute. It reads every box into a Car, then writes the
 * cost per mile, the fuel cost and the actual cost as dollars. clear empties all ten widgets.
 */
#include "finance/auto_costs_window.h"

#include "core/auto_costs.h"
#include "core/input_fault.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "finance/years_owned_help_dialog.h"

using namespace calc;

namespace finance {

AutoCostsWindow::AutoCostsWindow()
    : CalcWindow(6120, 4920)
{
    ui::setWindowColour(this, ui::bgr(0x00808000));
    // windowFont serves the captions and five of the boxes. smallFont goes only to the price and
    // trade-in boxes.
    const QFont windowFont = ui::font(QStringLiteral("Arial"), 9, true);
    setFont(windowFont);
    const QFont smallFont = ui::font(QStringLiteral("MS Sans Serif"), 8.25);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);

    // The seven inputs in two columns, each caption above its box.
    ui::frame(this, "Label15", ui::rect(120, 120, 5880, 2460));
    const int leftCol = 240, rightCol = 3120;
    // Each box sits 270 below its caption, and rows are 585 apart. For example, row 2 puts its
    // caption at 1365 and its box at 1635.
    auto capTop = [](int i) { return 195 + i * 585; };
    auto boxTop = [](int i) { return 465 + i * 585; };
    priceBox = ui::input(this, "Text1", QString(), ui::rect(leftCol, boxTop(0), 2520, 315), smallFont);
    tradeInBox = ui::input(this, "Text2", QString(), ui::rect(leftCol, boxTop(1), 2520, 315), smallFont);
    milesBox = ui::input(this, "Text3", QString(), ui::rect(leftCol, boxTop(2), 2520, 315), windowFont);
    upkeepBox = ui::input(this, "Text4", QString(), ui::rect(leftCol, boxTop(3), 2520, 315), windowFont);
    // The right column holds fuel price, years and MPG in rows 0 to 2. The object names Text6 and
    // Text5 do not follow that order.
    fuelPriceBox = ui::input(this, "Text6", QString(), ui::rect(rightCol, boxTop(0), 2520, 315), windowFont);
    // The years box is narrower (it ends at 4680), which leaves room for the help label that
    // starts at 4800.
    yearsBox = ui::input(this, "Text5", QString(), ui::rect(rightCol, boxTop(1), 1560, 315), windowFont);
    mpgBox = ui::input(this, "Text7", QString(), ui::rect(rightCol, boxTop(2), 2520, 315), windowFont);
    // Pairs each caption with the box it labels as buddy. Row and column pick its place through
    // capTop, and every caption is 2640 wide.
    struct Cap { const char* name; const char* text; int left, row; QWidget* buddy; };
    const Cap caps[] = {
        {"Label1", QT_TR_NOOP("Cost of Auto w/Interest"), leftCol, 0, priceBox},
        {"Label2", QT_TR_NOOP("Expected Trade/In Value"), leftCol, 1, tradeInBox},
        {"Label3", QT_TR_NOOP("Miles Driven Each Year"), leftCol, 2, milesBox},
        {"Label4", QT_TR_NOOP("Maintenance Cost per Year"), leftCol, 3, upkeepBox},
        {"Label5", QT_TR_NOOP("Cost of Fuel per Gallon"), rightCol, 0, fuelPriceBox},
        {"Label6", QT_TR_NOOP("Years Owned"), rightCol, 1, yearsBox},
        {"Label7", QT_TR_NOOP("MPG"), rightCol, 2, mpgBox},
    };
    for (const Cap& c : caps)
        ui::caption(this, c.name, tr(c.text), ui::rect(c.left, capTop(c.row), 2640, 255), c.buddy,
                    windowFont, darkRed);
    // Under the years caption, beside its box.
    ui::ClickLabel* yearsHelp = ui::clickLabel(this, "Label11", tr("(Help)"),
                                               ui::rect(4800, boxTop(1), 840, 315), windowFont,
                                               ui::bgr(ui::colour::maroon));
    // The help label is centred and shows the What's This cursor. A click opens the years-owned
    // help dialog for this window.
    yearsHelp->setAlignment(Qt::AlignCenter);
    yearsHelp->setCursor(Qt::WhatsThisCursor);
    connect(yearsHelp, &ui::ClickLabel::clicked, this, [this] { YearsOwnedHelpDialog::showFor(this); });

    // The results, each caption at its left.
    ui::frame(this, "Label16", ui::rect(120, 2700, 4500, 2100));
    const QFont resultFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont resultCaption = ui::font(QStringLiteral("Arial"), 9.75, true, false, true);
    // out is a reference to the member pointer, so the loop below stores each new output label
    // straight into actualCostLabel, fuelCostLabel or costPerMileLabel. These must be set before
    // addGroup at the end of the constructor reads them.
    struct Result { QLabel*& out; const char* name; const char* caption; const char* text; int top; };
    const Result results[] = {
        {actualCostLabel, "Label13", "Label8", QT_TR_NOOP("Actual Cost"), 2880},
        {fuelCostLabel, "Label12", "Label9", QT_TR_NOOP("Total Fuel Cost"), 3510},
        {costPerMileLabel, "Label14", "Label10", QT_TR_NOOP("Cost to Drive Each Mile"), 4140},
    };
    for (const Result& r : results) {
        // Outputs start at x 2640. Their captions span 180 to 2580 and are right-aligned, which
        // leaves a 60 gap before each value.
        r.out = ui::output(this, r.name, ui::rect(2640, r.top, 1800, 375), resultFont, Qt::AlignCenter);
        ui::setForeground(r.out, ui::bgr(ui::colour::darkBlue));
        ui::caption(this, r.caption, tr(r.text), ui::rect(180, r.top, 2400, 375), r.out,
                    resultCaption, darkRed)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    connect(ui::findButton(this, "Command1", ui::rect(4860, 3000, 1095, 375)), &QPushButton::clicked, this,
            &AutoCostsWindow::find);
    connect(ui::clearButton(this, "Command3", ui::rect(4860, 3570, 1095, 375)), &QPushButton::clicked, this,
            &AutoCostsWindow::clear);
    ui::closeButton(this, "Command2", ui::rect(4860, 4140, 1095, 375));

    // Registers all seven inputs and the three outputs as one group. This comes after the result
    // loop, so the label pointers it receives already exist.
    calculation.addGroup({priceBox, tradeInBox, milesBox, upkeepBox, yearsBox, fuelPriceBox, mpgBox},
                         {actualCostLabel, fuelCostLabel, costPerMileLabel});
    // Only miles, years, fuel price and MPG get a phrase and two figures, 0 and an upper figure.
    // Price, trade-in and upkeep get none.
    calculation.describe(milesBox, {tr("the miles per year"), {}, 0, 500000});
    calculation.describe(yearsBox, {tr("the number of years owned"), {}, 0, 50});
    calculation.describe(fuelPriceBox, {tr("the price of a gallon"), {}, 0, 50});
    calculation.describe(mpgBox, {tr("the miles per gallon"), {}, 0, 200});
}

// A divisor of 0 (no MPG, no miles, no years) ends Find with its box marked.
void AutoCostsWindow::find()
{
    calculation.compute([&] {
        // Car is filled by aggregate initialization, so the seven values must stay in Car's field
        // order. carBoxes below repeats that order.
        const Car car{calculation.value(priceBox), calculation.value(tradeInBox),
                      calculation.value(milesBox), calculation.value(upkeepBox),
                      calculation.value(yearsBox), calculation.value(fuelPriceBox),
                      calculation.value(mpgBox)};
        // The fields of Car, in order.
        const QLineEdit* carBoxes[] = {priceBox, tradeInBox, milesBox, upkeepBox, yearsBox, fuelPriceBox, mpgBox};
        // Only costPerMile runs under withInputs with all seven boxes named. It is also written
        // first, before the fuel cost and the actual cost, which are computed without that
        // wrapper.
        calculation.write(costPerMileLabel,
                          formatDollars(calculation.withInputs(carBoxes, [&] { return costPerMile(car); })));
        calculation.write(fuelCostLabel, formatDollars(fuelCost(car)));
        calculation.write(actualCostLabel, formatDollars(actualCost(car)));
    });
}

// Empties the boxes rather than restoring any preset, then blanks the three results.
void AutoCostsWindow::clear()
{
    for (QLineEdit* e : {priceBox, tradeInBox, milesBox, upkeepBox, yearsBox, fuelPriceBox, mpgBox})
        e->clear();
    for (QLabel* l : {actualCostLabel, fuelCostLabel, costPerMileLabel})
        l->clear();
}

} // namespace finance
