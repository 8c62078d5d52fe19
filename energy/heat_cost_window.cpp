/*
 * Runs the heating cost window, which compares four fuels by their cost per 100,000 btu of
 * efficient heat. Rows holds each fuel's object names and translatable captions, in the order of
 * calc::fuels. A static_assert keeps the two tables the same length. find goes through the rows in
 * order and passes each price to heatCost for its fuel, charging any failure to that row's box
 * alone. It then writes the result in dollars. clear sets every price back to "0" and empties the
 * results.
 */
#include "energy/heat_cost_window.h"

#include "core/failure.h"
#include "core/heat_cost.h"
#include "core/number_text.h"
#include "common/ui.h"

using namespace calc;

namespace energy {

namespace {

// One row per fuel of calc::fuels, in its order; the captions are translated as the window's.
struct FuelRow {
    const char* box;        // price box
    const char* priceLabel; // its caption
    const char* priceText;
    const char* result;     // result label
    const char* rowLabel;
    const char* rowText;
};

// QT_TRANSLATE_NOOP uses the window class's context, so tr inside HeatCostWindow finds these texts
// when the loops translate them.
constexpr FuelRow Rows[4] = {
    {"Text1", "Label1", QT_TRANSLATE_NOOP("energy::HeatCostWindow", "Electric kw"), "Label12", "Label8",
     QT_TRANSLATE_NOOP("energy::HeatCostWindow", "Electric")},
    {"Text2", "Label2", QT_TRANSLATE_NOOP("energy::HeatCostWindow", "Oil per gallon"), "Label13", "Label9",
     QT_TRANSLATE_NOOP("energy::HeatCostWindow", "Oil")},
    {"Text3", "Label3", QT_TRANSLATE_NOOP("energy::HeatCostWindow", "Propane per gallon"), "Label14", "Label10",
     QT_TRANSLATE_NOOP("energy::HeatCostWindow", "Propane")},
    {"Text4", "Label4", QT_TRANSLATE_NOOP("energy::HeatCostWindow", "Natural gas per cu. ft."), "Label15", "Label11",
     QT_TRANSLATE_NOOP("energy::HeatCostWindow", "Natural Gas")},
};
// Adding or removing a fuel without a matching row stops the build.
static_assert(std::size(Rows) == fuels.size());

} // namespace

HeatCostWindow::HeatCostWindow()
    : CalcWindow(4170, 4800)
{
    const QColor darkRed = ui::bgr(ui::colour::darkRed);
    const QColor red = ui::bgr(ui::colour::mediumRed);
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QFont boxFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont headingFont = ui::font(QStringLiteral("Arial"), 9, true, false, true);

    QLabel* enter = ui::label(this, "Label5", tr("Enter Costs"),
                              ui::rect(120, 135, 3930, 285), headingFont, red);
    enter->setAlignment(Qt::AlignCenter);
    ui::frame(this, "Label6", ui::rect(120, 450, 3930, 1875));
    for (int i = 0; i < 4; ++i) {
        // The price rows are placed 435 apart from 555. The last one ends at 2235, inside the
        // frame that ends at 2325.
        const int top = 555 + i * 435;
        // Each price starts at "0", the same value clear puts back.
        priceBoxes[i] = ui::input(this, Rows[i].box, QStringLiteral("0"), ui::rect(2520, top, 1335, 375), boxFont);
        QLabel* c = ui::caption(this, Rows[i].priceLabel, tr(Rows[i].priceText),
                                ui::rect(180, top, 2220, 375), priceBoxes[i], captionFont, darkRed);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c->setWordWrap(false);
    }

    ui::frame(this, "Label16", ui::rect(120, 2445, 3930, 1710));
    QLabel* heading = ui::label(this, "Label7", tr("Cost per 100,000 btu of efficient heat"),
                                ui::rect(180, 2520, 3810, 285), headingFont, red);
    heading->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 4; ++i) {
        // The result rows are placed 315 apart from 2865. The fourth one ends at 4095, inside the
        // frame that ends at 4155.
        const int top = 2865 + i * 315;
        const QString fuel = tr(Rows[i].rowText);
        QLabel* row = ui::label(this, Rows[i].rowLabel, fuel,
                                ui::rect(240, top, 1920, 285), captionFont, darkRed);
        row->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        costLabels[i] = ui::output(this, Rows[i].result, ui::rect(2280, top, 1500, 285), captionFont,
                                   Qt::AlignLeft | Qt::AlignVCenter);
        // The result is shown without a frame, so it reads as text next to its fuel name.
        costLabels[i]->setFrameStyle(QFrame::NoFrame);
        ui::setForeground(costLabels[i], darkRed);
        // The fuel name is both the buddy and the accessible name, so a screen reader announces
        // which fuel each cost belongs to.
        row->setBuddy(costLabels[i]);
        costLabels[i]->setAccessibleName(fuel);
    }

    connect(ui::findButton(this, "Command1", ui::rect(180, 4290, 1095, 375)), &QPushButton::clicked,
            this, &HeatCostWindow::find);
    connect(ui::clearButton(this, "Command2", ui::rect(1537, 4290, 1095, 375)), &QPushButton::clicked,
            this, &HeatCostWindow::clear);
    ui::closeButton(this, "Command3", ui::rect(2895, 4290, 1095, 375));

    calculation.addGroup({priceBoxes[0], priceBoxes[1], priceBoxes[2], priceBoxes[3]},
                         {costLabels[0], costLabels[1], costLabels[2], costLabels[3]});
}

void HeatCostWindow::find()
{
    // Written in table order; an overflowing row ends the run, the rows before it keep their
    // new costs and the rows after it are emptied.
    calculation.compute([&] {
        for (int i = 0; i < 4; ++i) {
            // Index i links the box, its label and fuels[i], because Rows follows the order of
            // fuels.
            const double price = calculation.value(priceBoxes[i]);
            const double cost
                = calculation.withInputs({priceBoxes[i]}, [&] { return heatCost(fuels[i], price); });
            calculation.write(costLabels[i], calc::formatDollars(cost));
        }
    });
}

void HeatCostWindow::clear()
{
    // Prices go back to "0", not to empty, which matches how the window starts.
    for (QLineEdit* e : priceBoxes)
        e->setText(QStringLiteral("0"));
    for (QLabel* l : costLabels)
        l->clear();
}

} // namespace energy
