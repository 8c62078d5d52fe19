/*
 * Provides one factory per energy window. Each factory creates a new window and returns it as a
 * plain QWidget, so callers need only windows.h and none of the window classes.
 */
#include "energy/windows.h"

#include "energy/air_conditioner_window.h"
#include "energy/appliance_cost_window.h"
#include "energy/attic_insulation_window.h"
#include "energy/electric_bill_window.h"
#include "energy/heat_cost_window.h"
#include "energy/heat_savings_window.h"
#include "energy/wattage_table_window.h"

using namespace calc;

namespace energy {
QWidget* newElectricBillWindow() { return new ElectricBillWindow; }
// WattageTableWindow::choose passes this factory to ui::Workspace::show to get the cost window
// created.
QWidget* newApplianceCostWindow() { return new ApplianceCostWindow; }
QWidget* newWattageTableWindow() { return new WattageTableWindow; }
QWidget* newHeatSavingsWindow() { return new HeatSavingsWindow; }
QWidget* newHeatCostWindow() { return new HeatCostWindow; }
QWidget* newAtticInsulationWindow() { return new AtticInsulationWindow; }
QWidget* newAirConditionerWindow() { return new AirConditionerWindow; }
} // namespace energy
