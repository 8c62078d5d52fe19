/*
 * Builds the appliance cost window and works out the monthly cost through the calculation member
 * and applianceMonthlyCost. The constructor lays out four boxes with translated captions, a Table
 * link that opens the wattage table window, a cost label and three buttons. It registers the boxes
 * and the label as one group and describes the rate and hours boxes. find reads all four boxes
 * inside withInputs and writes the cost through formatDollars. setWattage fills the wattage box
 * from a choice in the wattage table and clears the group's results.
 */
#include "energy/appliance_cost_window.h"

#include "energy/wattage_table_window.h"
#include "energy/windows.h"

#include "core/appliance_cost.h"
#include "core/input_fault.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "common/workspace.h"

using namespace calc;

namespace energy {

ApplianceCostWindow::ApplianceCostWindow()
    : CalcWindow(4785, 3930)
{
    const QColor darkRed = ui::bgr(ui::colour::darkRed);
    const QColor darkBlue = ui::bgr(ui::colour::darkBlue);
    const QFont boxFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 9.75, true);

    ui::frame(this, "Frame1", ui::rect(120, 120, 4545, 1980));

    struct Row {
        const char* box;
        const char* label;
        const char* caption;
    };
    // QT_TR_NOOP only marks the captions for translation extraction; the tr call in the loop
    // translates them when they are shown.
    static const Row rows[4] = {
        {"Text1", "Label2", QT_TR_NOOP("Appliance Cost")},
        {"Text2", "Label3", QT_TR_NOOP("Wattage")},
        {"Text3", "Label5", QT_TR_NOOP("kwh Energy Charge")},
        {"Text4", "Label6", QT_TR_NOOP("Hours Used per Month")},
    };
    QLineEdit* boxes[4];
    for (int i = 0; i < 4; ++i) {
        // Rows at 255, 705, 1155 and 1605; the Table link shares the Wattage row at 705.
        const int top = 255 + i * 450;
        boxes[i] = ui::input(this, rows[i].box, QString(), ui::rect(300, top, 1335, 375), boxFont);
        QLabel* c = ui::caption(this, rows[i].label, tr(rows[i].caption),
                                ui::rect(1755, top, 2790, 375), boxes[i], captionFont, darkRed);
        c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        c->setWordWrap(false);
    }
    priceBox = boxes[0];
    wattageBox = boxes[1];
    rateBox = boxes[2];
    hoursBox = boxes[3];

    ui::ClickLabel* table = ui::clickLabel(this, "Label4", tr("Table"),
                                           ui::rect(2820, 705, 675, 375),
                                           ui::font(QStringLiteral("Arial"), 9, true, true, true),
                                           darkBlue);
    table->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setToolTip(tr("Wattage for Common Appliances"));
    connect(table, &ui::ClickLabel::clicked, this, &ApplianceCostWindow::showWattageTable);

    ui::frame(this, "Frame2", ui::rect(120, 2220, 3000, 1560));
    costLabel = ui::output(this, "Label1", ui::rect(360, 2355, 2520, 450),
                           ui::font(QStringLiteral("Arial"), 12, true), Qt::AlignCenter);
    ui::setForeground(costLabel, darkBlue);
    // The caption under the label is not its buddy, so the output is given an accessible name
    // directly.
    costLabel->setAccessibleName(tr("Cost per Month"));
    ui::setBackground(costLabel, Qt::white);
    QLabel* per = ui::label(this, "Label7", tr("Cost per Month"),
                            ui::rect(240, 2910, 2760, 300),
                            ui::font(QStringLiteral("Arial"), 9.75, true), darkRed);
    per->setAlignment(Qt::AlignCenter);
    QLabel* life = ui::label(this, "Label8", tr("(15 year life-span)"),
                             ui::rect(240, 3240, 2760, 300),
                             ui::font(QStringLiteral("Arial"), 9, true), darkRed);
    life->setAlignment(Qt::AlignCenter);

    connect(ui::findButton(this, "Command1", ui::rect(3390, 2265, 1095, 375)), &QPushButton::clicked,
            this, &ApplianceCostWindow::find);
    connect(ui::clearButton(this, "Command3", ui::rect(3390, 2835, 1095, 375)), &QPushButton::clicked,
            this, &ApplianceCostWindow::clear);
    ui::closeButton(this, "Command2", ui::rect(3390, 3405, 1095, 375));

    calculation.addGroup({priceBox, wattageBox, rateBox, hoursBox}, {costLabel});
    calculation.describe(rateBox, {tr("the energy charge per kWh"), {}, 0, 10});
    // 744 is 31 × 24, the hours in a 31-day month.
    calculation.describe(hoursBox, {tr("the hours used per month"), {}, 0, 744});
}

void ApplianceCostWindow::showWattageTable()
{
    // Shows the table window through the workspace, passing newWattageTableWindow.
    ui::Workspace::show<WattageTableWindow>(newWattageTableWindow);
}

void ApplianceCostWindow::find()
{
    calculation.compute([&] {
        // All four boxes are named, so a raise from applianceMonthlyCost is tied to them together.
        const double cost = calculation.withInputs({priceBox, wattageBox, rateBox, hoursBox}, [&] {
            return applianceMonthlyCost(calculation.value(priceBox), calculation.value(wattageBox),
                                        calculation.value(rateBox), calculation.value(hoursBox));
        });
        calculation.write(costLabel, calc::formatDollars(cost));
    });
}

void ApplianceCostWindow::setWattage(const QString& watts)
{
    wattageBox->setText(watts);
    // 0 is the one group the constructor adds; the cost shown belonged to the previous wattage.
    calculation.clearResults(0);
}

void ApplianceCostWindow::clear()
{
    // Clear empties all four boxes, the price included, and the cost.
    priceBox->clear();
    wattageBox->clear();
    rateBox->clear();
    hoursBox->clear();
    costLabel->clear();
}

} // namespace energy
