/*
 * Builds the wattage pick list from calc::commonAppliances. It shows one option button per
 * appliance in two columns of ten, each with a tooltip giving its wattage, plus a "Mine" option
 * placed off the window. Picking an option calls choose with the appliance's index. choose shows
 * the appliance cost window through ui::Workspace, writes the wattage into it and unloads the
 * list.
 */
#include "energy/wattage_table_window.h"

#include "energy/appliance_cost_window.h"
#include "energy/windows.h"

#include "core/appliance_cost.h"
#include "common/ui.h"
#include "common/workspace.h"

#include <iterator>
#include <string_view>

using namespace calc;

namespace energy {

namespace {

// The option of each appliance of the list and its caption, in the list's order. The captions
// are calc::commonAppliances' names, written here so that they are translated as the window's.
struct ApplianceOption {
    // The option button's object name, and its untranslated caption, which is marked for
    // translation under this window's context.
    const char* name;
    const char* caption;
};
// The position in this table is both the row on screen and the index into commonAppliances. The
// object names do not follow that order: "Option20" (Range) is tenth.
constexpr ApplianceOption Options[] = {
    {"Option1", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Air Conditioner")},
    {"Option2", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Broiler")},
    {"Option3", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Blender")},
    {"Option4", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Electric Dryer")},
    {"Option5", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Coffee Pot")},
    {"Option6", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Dish Washer")},
    {"Option7", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Drill")},
    {"Option8", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Fan")},
    {"Option9", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Garbage disposal")},
    {"Option20", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Range")},
    {"Option10", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Iron")},
    {"Option11", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Refrigerator")},
    {"Option12", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Refrigerator-frostless")},
    {"Option13", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Skill Saw")},
    {"Option14", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Television")},
    {"Option15", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Toaster")},
    {"Option16", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Vacuum Cleaner")},
    {"Option17", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Washing Machine")},
    {"Option18", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Water Heater")},
    {"Option19", QT_TRANSLATE_NOOP("energy::WattageTableWindow", "Water Pump")},
};
// Equal sizes keep Options[i] valid for every index the constructor and choose use.
static_assert(std::size(Options) == commonAppliances.size());

// The check runs at compile time through the static_assert below. Renaming or reordering either
// list without the other stops the build.
constexpr bool captionsAreTheNames()
{
    for (std::size_t i = 0; i < commonAppliances.size(); ++i)
        if (std::string_view(Options[i].caption) != std::string_view(commonAppliances[i].name))
            return false;
    return true;
}
static_assert(captionsAreTheNames(), "the captions follow calc::commonAppliances");

// Left column top to bottom, then the right column.
constexpr int RowsPerColumn = 10;

} // namespace

WattageTableWindow::WattageTableWindow()
    : CalcWindow(4875, 4140)
{
    setBorder(Border::ToolWithClose);
    setBackground(Background::None);
    ui::setBackground(this, ui::bgr(ui::colour::lightGrey));
    setLoadPlacement(2600, 300);

    ui::frame(this, "Frame1", ui::rect(120, 120, 2100, 3840));

    const QFont f = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QColor darkBlue = ui::bgr(ui::colour::darkBlue);
    // Items 0 to 9 fill the left column and items 10 to 19 the right. For example, i = 12 is the
    // third right-hand row, with top 255 + 2 × 360 = 975.
    for (int i = 0; i < int(commonAppliances.size()); ++i) {
        const ApplianceWattage& appliance = commonAppliances[i];
        const bool left = i < RowsPerColumn;
        const int top = 255 + (i % RowsPerColumn) * 360;
        // The right column is wider, 2490 against 1935, and holds the longer captions such as
        // "Refrigerator-frostless".
        QRadioButton* o = ui::option(this, Options[i].name, tr(Options[i].caption),
                                     left ? ui::rect(240, top, 1935, 300) : ui::rect(2340, top, 2490, 300),
                                     f, darkBlue);
        o->setToolTip(tr("%1 watts").arg(appliance.watts));
        // i is captured by value, so each option's handler keeps its own index.
        ui::onChosen(o, this, [this, i] { choose(i); });
    }

    // Selected at load and kept out of sight, so that no appliance shows as chosen.
    QRadioButton* mine = ui::option(this, "Option21", tr("Mine"), ui::rect(-3000, -3000, 1200, 300),
                                    f, darkBlue);
    mine->setChecked(true);
    // NoFocus keeps keyboard navigation from landing on the off-window option.
    mine->setFocusPolicy(Qt::NoFocus);
}

// appliance must lie between 0 and commonAppliances.size() - 1; choose does not check the index.
void WattageTableWindow::choose(int appliance)
{
    // The appliance cost window is reopened (empty but for the wattage) when it was closed.
    if (auto* w = ui::Workspace::show<ApplianceCostWindow>(newApplianceCostWindow))
        w->setWattage(QString::number(commonAppliances[appliance].watts));
    // The list unloads whether or not a cost window was returned, so a choice always closes it.
    unload();
}

} // namespace energy
