/*
 * Builds the wattage pick list from its own fixed Table of twenty appliances, laid out in two
 * columns of ten option buttons with wattage tooltips, plus a hidden "Mine" option. A click passes
 * the row to Option_Click. Option_Click opens "Form12" through calc::Workspace, writes the row's
 * wattage into it when that window is a Form12, and then unloads the list. appliances() exposes
 * the same table to callers.
 */
#include "energy/watts.h"

#include "energy/Form12.h"

#include "common/ui.h"
#include "common/workspace.h"

namespace energy {

namespace {

// The table order is the display order. Range ("Option20") is tenth, so it is the last row of the
// left column.
constexpr Appliance Table[20] = {
    {"Option1", "Air Conditioner", 1566},
    {"Option2", "Broiler", 1436},
    {"Option3", "Blender", 350},
    {"Option4", "Electric Dryer", 4856},
    {"Option5", "Coffee Pot", 894},
    {"Option6", "Dish Washer", 1200},
    {"Option7", "Drill", 250},
    {"Option8", "Fan", 400},
    {"Option9", "Garbage disposal", 445},
    {"Option20", "Range", 12200},
    {"Option10", "Iron", 1088},
    {"Option11", "Refrigerator", 326},
    {"Option12", "Refrigerator-frostless", 615},
    {"Option13", "Skill Saw", 1000},
    {"Option14", "Television", 335},
    {"Option15", "Toaster", 1146},
    {"Option16", "Vacuum Cleaner", 630},
    {"Option17", "Washing Machine", 512},
    {"Option18", "Water Heater", 4474},
    {"Option19", "Water Pump", 460},
};

// With ten rows per column, entries 0 to 9 go on the left and entries 10 to 19 on the right.
constexpr int RowsPerColumn = 10;

} // namespace

std::span<const Appliance> watts::appliances()
{
    // The span covers the static constexpr table, so it stays valid for the whole run.
    return Table;
}

watts::watts()
    : CalcWindow(QStringLiteral("watts"), QStringLiteral("Wattage for Common Appliances"), 4875, 4140)
{
    setBorder(Border::ToolWithClose);
    setBackground(Background::None);
    const QColor grey = ui::bgr(0x00C0C0C0);
    ui::setBackground(this, grey);
    setLoadPlacement(2600, 300);

    ui::frame(this, "Frame1", ui::rect(120, 120, 2100, 3840));

    const QFont f = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QColor blue = ui::bgr(0x00800000);
    for (int i = 0; i < int(std::size(Table)); ++i) {
        const Appliance& row = Table[i];
        const bool left = i < RowsPerColumn;
        const int top = 255 + (i % RowsPerColumn) * 360;
        // The caption is not passed through tr, so it is shown exactly as written in Table.
        QRadioButton* o = ui::option(this, row.option, QLatin1String(row.caption),
                                     left ? ui::rect(240, top, 1935, 300) : ui::rect(2340, top, 2490, 300),
                                     f, blue);
        o->setToolTip(QStringLiteral("%1 watts").arg(row.watts));
        // row refers to an element of the static Table, so the reference captured by the handler
        // never dangles.
        connect(o, &QRadioButton::clicked, this, [this, &row] { Option_Click(row); });
    }

    // Selected at load and kept out of sight, so that no appliance shows as chosen.
    QRadioButton* mine = ui::option(this, "Option21", QStringLiteral("Mine"), ui::rect(-3000, -3000, 1200, 300), f, blue);
    mine->setChecked(true);
    mine->setFocusPolicy(Qt::NoFocus);
}

void watts::Option_Click(const Appliance& row)
{
    // The appliance window is reopened (empty but for the wattage) when it was closed.
    calc::Workspace* ws = calc::Workspace::instance();
    // With no workspace, form is null. qobject_cast of a null pointer, or of a widget that is not
    // a Form12, gives null, and the wattage is then skipped.
    QWidget* form = ws ? ws->open(QStringLiteral("Form12")) : nullptr;
    if (auto* appliance = qobject_cast<Form12*>(form))
        appliance->setWattage(QString::number(row.watts));
    // unload runs even when no Form12 was found, so the list always closes.
    unload();
}

} // namespace energy
