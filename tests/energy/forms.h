/*
 * Maps each energy window's controls to the objectNames the running program gives them, so tests
 * look controls up by role instead of by names like Command1 or Text2. The values are string
 * literals compared against QObject::objectName. The order of each array is what tests index by:
 * screen order for the wattage list, and table order for the attic buttons.
 */
#pragma once
// The objectNames of the energy windows and their controls, one namespace per window, so that
// tests reach a control by what it is. `form` is the window's own name, `menuItem` the menu item
// that opens it.

// The energy calculators with a Find button have it under one name.
namespace EnergyWindow {
// Only a shared alias: each window below that has a Find button also lists it as Command1.
inline constexpr const char* find = "Command1";
} // namespace EnergyWindow

namespace HeatSavings {
inline constexpr const char* form = "heat";
inline constexpr const char* menuItem = "mnuHeat";
inline constexpr const char* find = "Command1";
inline constexpr const char* clear = "Command2";
inline constexpr const char* close = "Command3";
inline constexpr const char* saving = "Label7";
inline constexpr const char* before = "Label9";
inline constexpr const char* after = "Label10";
inline constexpr const char* normalSetting = "Text1";
inline constexpr const char* lowerSetting = "Text2";
inline constexpr const char* outsideTemperature = "Text3";
} // namespace HeatSavings

namespace AtticInsulation {
inline constexpr const char* form = "attic";
inline constexpr const char* menuItem = "mnuAttic";
// The attic window has no Find button; its four added-insulation buttons are Command1 to Command4,
// so Clear and Close come after them.
inline constexpr const char* clear = "Command5";
inline constexpr const char* close = "Command6";
inline constexpr const char* before = "Label5";
inline constexpr const char* factor = "Label6";
inline constexpr const char* after = "Label7";
// Index i of existing is a table row with None first, and index j of added is a table column with
// R11 first.
inline constexpr const char* existing[] = {"Option1", "Option2", "Option3", "Option4", "Option5"};
inline constexpr const char* added[] = {"Command1", "Command2", "Command3", "Command4"};
} // namespace AtticInsulation

namespace HeatCost {
inline constexpr const char* form = "HeatCost";
inline constexpr const char* menuItem = "mnuCost";
inline constexpr const char* find = "Command1";
inline constexpr const char* clear = "Command2";
inline constexpr const char* close = "Command3";
inline constexpr const char* electricCost = "Label12";
inline constexpr const char* oilCost = "Label13";
inline constexpr const char* propaneCost = "Label14";
inline constexpr const char* naturalGasCost = "Label15";
inline constexpr const char* electric = "Text1";
inline constexpr const char* oil = "Text2";
inline constexpr const char* propane = "Text3";
inline constexpr const char* naturalGas = "Text4";
// Electric, oil, propane, natural gas.
inline constexpr const char* prices[] = {"Text1", "Text2", "Text3", "Text4"};
inline constexpr const char* costs[] = {"Label12", "Label13", "Label14", "Label15"};
} // namespace HeatCost

namespace ElectricBill {
inline constexpr const char* form = "Meter";
inline constexpr const char* menuItem = "mnuMeter";
inline constexpr const char* find = "Command1";
inline constexpr const char* clear = "Command2";
inline constexpr const char* close = "Command3";
inline constexpr const char* meterPicture = "Image1";
inline constexpr const char* currentHeading = "Label1";
inline constexpr const char* previousHeading = "Label2";
inline constexpr const char* rateCaption = "Label3";
inline constexpr const char* cost = "Label4";
inline constexpr const char* rate = "Text11";
inline constexpr const char* currentDigits[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
inline constexpr const char* previousDigits[] = {"Text6", "Text7", "Text8", "Text9", "Text10"};
// Every box: the current dials, the previous dials, the rate.
inline constexpr const char* boxes[] = {"Text1", "Text2", "Text3", "Text4",  "Text5", "Text6",
                                        "Text7", "Text8", "Text9", "Text10", "Text11"};
} // namespace ElectricBill

namespace AirConditioner {
inline constexpr const char* form = "air";
inline constexpr const char* menuItem = "mnuAir";
inline constexpr const char* find = "Command1";
inline constexpr const char* clear = "Command2";
inline constexpr const char* close = "Command3";
inline constexpr const char* size = "Label5";
inline constexpr const char* width = "Text1";
inline constexpr const char* length = "Text2";
} // namespace AirConditioner

namespace ApplianceCost {
inline constexpr const char* form = "Form12";
inline constexpr const char* menuItem = "mnuAppl";
inline constexpr const char* find = "Command1";
// Unlike the other calculators, Close here is Command2 and Clear is Command3.
inline constexpr const char* close = "Command2";
inline constexpr const char* clear = "Command3";
inline constexpr const char* cost = "Label1";
// Table is a label, and clicking it opens the wattage list.
inline constexpr const char* table = "Label4";
inline constexpr const char* price = "Text1";
inline constexpr const char* wattage = "Text2";
inline constexpr const char* energyCharge = "Text3";
inline constexpr const char* hoursPerMonth = "Text4";
} // namespace ApplianceCost

namespace WattageTable {
inline constexpr const char* form = "watts";
// The option checked when the list opens; it lies outside the list's visible area, so no appliance
// looks chosen.
inline constexpr const char* mine = "Option21";
// Ordered as shown on screen, left column first. Index 9 is Option20 (Range, last on the left) and
// indices 10 to 19 are Option10 to Option19, so past index 8 an index is not the option number
// minus one.
inline constexpr const char* appliances[] = {"Option1",  "Option2",  "Option3",  "Option4",  "Option5",
                                             "Option6",  "Option7",  "Option8",  "Option9",  "Option20",
                                             "Option10", "Option11", "Option12", "Option13", "Option14",
                                             "Option15", "Option16", "Option17", "Option18", "Option19"};
} // namespace WattageTable
