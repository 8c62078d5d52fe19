/*
 * Builds the heat cost window from the Fuels table and prices 100,000 b.t.u. of heat for each
 * fuel. Each table row names a price box, its caption, the fuel-unit figure, the result label and
 * the row caption. The constructor creates the widgets in table order and keeps them in price_ and
 * cost_ at the same index. Find relies on that index to pair each price with its figure and its
 * result label.
 */
#include "energy/HeatCost.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"

namespace energy {

namespace {

struct Fuel {
    const char* box;        // price box
    const char* priceLabel; // its caption
    const char* priceText;
    // Oil at 3.00 a gallon: 3.00 × 0.88 = 2.64 per 100,000 b.t.u.
    double unitsPer100k;    // fuel units that deliver 100,000 b.t.u.
    const char* result;     // result label
    const char* rowLabel;
    const char* rowText;
};

constexpr Fuel Fuels[4] = {
    {"Text1", "Label1", "Electric kw", 26.37, "Label12", "Label8", "Electric"},
    {"Text2", "Label2", "Oil per gallon", 0.88, "Label13", "Label9", "Oil"},
    {"Text3", "Label3", "Propane per gallon", 1.33, "Label14", "Label10", "Propane"},
    {"Text4", "Label4", "Natural gas per cu. ft.", 118.4, "Label15", "Label11", "Natural Gas"},
};

} // namespace

HeatCost::HeatCost()
    : CalcWindow(QStringLiteral("HeatCost"), QStringLiteral("Heat Cost"), 4170, 4800)
{
    const QColor darkRed = ui::bgr(0x00000080);
    const QColor red = ui::bgr(0x000000C0);
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QFont boxFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont headingFont = ui::font(QStringLiteral("Arial"), 9, true, false, true);

    QLabel* enter = ui::label(this, "Label5", QStringLiteral("Enter Costs"),
                              ui::rect(120, 135, 3930, 285), headingFont, red);
    enter->setAlignment(Qt::AlignCenter);
    ui::frame(this, "Label6", ui::rect(120, 450, 3930, 1875));
    for (int i = 0; i < 4; ++i) {
        // Price rows at 555, 990, 1425 and 1860, inside the frame that runs from 450 to 2325.
        const int top = 555 + i * 435;
        // Boxes start at "0", the same text Clear writes back.
        price_[i] = ui::input(this, Fuels[i].box, QStringLiteral("0"), ui::rect(2520, top, 1335, 375), boxFont);
        QLabel* c = ui::caption(this, Fuels[i].priceLabel, QLatin1String(Fuels[i].priceText),
                                ui::rect(180, top, 2220, 375), price_[i], captionFont, darkRed);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c->setWordWrap(false);
    }

    ui::frame(this, "Label16", ui::rect(120, 2445, 3930, 1710));
    QLabel* heading = ui::label(this, "Label7", QStringLiteral("Cost per 100,000 btu of efficient heat"),
                                ui::rect(180, 2520, 3810, 285), headingFont, red);
    heading->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 4; ++i) {
        // Result rows at 2865, 3180, 3495 and 3810, each 285 high, inside the frame from 2445 to
        // 4155.
        const int top = 2865 + i * 315;
        QLabel* row = ui::label(this, Fuels[i].rowLabel, QLatin1String(Fuels[i].rowText),
                                ui::rect(240, top, 1920, 285), captionFont, darkRed);
        row->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cost_[i] = ui::output(this, Fuels[i].result, ui::rect(2280, top, 1500, 285), captionFont,
                              Qt::AlignLeft | Qt::AlignVCenter);
        cost_[i]->setFrameStyle(QFrame::NoFrame);
        ui::setForeground(cost_[i], darkRed);
        // The row caption becomes the output's buddy, and its text the output's accessible name,
        // which ties each cost to its fuel.
        row->setBuddy(cost_[i]);
        cost_[i]->setAccessibleName(QLatin1String(Fuels[i].rowText));
    }

    QPushButton* find = ui::findButton(this, "Command1", ui::rect(180, 4290, 1095, 375));
    QPushButton* clear = ui::clearButton(this, "Command2", ui::rect(1537, 4290, 1095, 375));
    QPushButton* close = ui::closeButton(this, "Command3", ui::rect(2895, 4290, 1095, 375));
    connect(find, &QPushButton::clicked, this, &HeatCost::Command1_Click);
    connect(clear, &QPushButton::clicked, this, &HeatCost::Command2_Click);
    connect(close, &QPushButton::clicked, this, &HeatCost::unload);

    // All four prices and all four results form one group.
    addGroup({price_[0], price_[1], price_[2], price_[3]}, {cost_[0], cost_[1], cost_[2], cost_[3]});
}

void HeatCost::Command1_Click()
{
    // Written in table order; an overflowing row ends the handler, the rows before it keep
    // their new costs and the rows after it are emptied.
    compute([&] {
        for (int i = 0; i < 4; ++i) {
            const double price = value(price_[i]);
            // A row's overflow is blamed on that row's own price box.
            const double cost = blame(price_[i], [&] { return calc::mul(price, Fuels[i].unitsPer100k); });
            cost_[i]->setText(QStringLiteral("$") + calc::format_grouped(cost, 2));
        }
    });
}

void HeatCost::Command2_Click()
{
    for (QLineEdit* e : price_)
        e->setText(QStringLiteral("0"));
    for (QLabel* l : cost_)
        l->clear();
}

} // namespace energy
