#pragma once
// The windows of the energy family, one factory each; the shell's catalogue names them.

class QWidget;

namespace energy {
QWidget* newElectricBillWindow();
QWidget* newApplianceCostWindow();
QWidget* newWattageTableWindow();
QWidget* newHeatSavingsWindow();
QWidget* newHeatCostWindow();
QWidget* newAtticInsulationWindow();
QWidget* newAirConditionerWindow();
} // namespace energy
