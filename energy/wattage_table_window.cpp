#include "energy/wattage_table_window.h"

#include "energy/appliance_cost_window.h"
#include "energy/windows.h"

#include "core/appliance_cost.h"
#include "common/ui.h"
#include "common/workspace.h"

#include <iterator>

using namespace calc;

namespace energy {

namespace {

// The option of each appliance of the list, in the list's order.
constexpr const char* OptionNames[] = {
    "Option1",  "Option2",  "Option3",  "Option4",  "Option5",  "Option6",  "Option7",
    "Option8",  "Option9",  "Option20", "Option10", "Option11", "Option12", "Option13",
    "Option14", "Option15", "Option16", "Option17", "Option18", "Option19",
};
static_assert(std::size(OptionNames) == commonAppliances.size());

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
    for (int i = 0; i < int(commonAppliances.size()); ++i) {
        const ApplianceWattage& appliance = commonAppliances[i];
        const bool left = i < RowsPerColumn;
        const int top = 255 + (i % RowsPerColumn) * 360;
        QRadioButton* o = ui::option(this, OptionNames[i], QLatin1String(appliance.name),
                                     left ? ui::rect(240, top, 1935, 300) : ui::rect(2340, top, 2490, 300),
                                     f, darkBlue);
        o->setToolTip(QStringLiteral("%1 watts").arg(appliance.watts));
        ui::onChosen(o, this, [this, i] { choose(i); });
    }

    // Selected at load and kept out of sight, so that no appliance shows as chosen.
    QRadioButton* mine = ui::option(this, "Option21", QStringLiteral("Mine"), ui::rect(-3000, -3000, 1200, 300),
                                    f, darkBlue);
    mine->setChecked(true);
    mine->setFocusPolicy(Qt::NoFocus);
}

void WattageTableWindow::choose(int appliance)
{
    // The appliance cost window is reopened (empty but for the wattage) when it was closed.
    if (auto* w = ui::Workspace::show<ApplianceCostWindow>(newApplianceCostWindow))
        w->setWattage(QString::number(commonAppliances[appliance].watts));
    unload();
}

} // namespace energy
