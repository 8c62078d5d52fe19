/*
 * Maps readable names onto the objectNames the finance windows actually use. Names such as "Text1"
 * or "Command1" recur across windows, so each constant is unique only within its window's
 * namespace. The loan windows take their shared names from Loan by a using-directive and add their
 * own names for the shared amount box. The arrays list a window's boxes or buttons in a fixed
 * order for loops; they repeat the literal strings rather than the constants, so a renamed control
 * must be changed in both places.
 */
#pragma once
// The objectNames of the finance windows and their controls, one namespace per window, so that
// tests reach a control by what it is. `form` is the window's own name, `menuItem` the menu item
// that opens it.

// What the home loan and auto loan windows share; `amount` is the principal of the one and the
// price of the other.
namespace Loan {
// Both loan windows use these same objectNames, so a test written against Loan names reaches
// either window.
inline constexpr const char* paymentsPerYear = "txtMonth";
inline constexpr const char* years = "txtYear";
inline constexpr const char* rate = "txtInterest";
inline constexpr const char* amount = "txtPrinciple";
// The four outputs a loan computation fills and any edit of an input clears.
inline constexpr const char* paymentCount = "lblNumPay2";
inline constexpr const char* payment = "lblMonthlyPay";
inline constexpr const char* interest = "lblTotalInterest";
inline constexpr const char* totalDue = "lblTotalDue";
inline constexpr const char* find = "cmdCalculate";
inline constexpr const char* clear = "cmdClear";
inline constexpr const char* close = "cmdExit";
inline constexpr const char* schedule = "cmdSchedule";
} // namespace Loan

// The amortization schedule that the loan windows open.
namespace Schedule {
inline constexpr const char* form = "frmSchedule";
inline constexpr const char* loan = "lblScheduleLoan";
inline constexpr const char* table = "lstSchedule";
inline constexpr const char* note = "lblScheduleNote";
inline constexpr const char* copy = "cmdCopy";
inline constexpr const char* exportCsv = "cmdExportCsv";
inline constexpr const char* print = "cmdPrint";
// The same objectName as the loan windows' close button; only the window it is looked up in tells
// them apart.
inline constexpr const char* close = "cmdExit";
} // namespace Schedule

namespace HomeLoan {
using namespace Loan;
// The using-directive above lets tests write HomeLoan::find or HomeLoan::years for the shared
// controls.
inline constexpr const char* form = "Amour";
inline constexpr const char* menuItem = "mnuAmour";
// Another name for the shared amount box, so failure marks on it read txtPrinciple.
inline constexpr const char* principal = Loan::amount;
} // namespace HomeLoan

namespace AutoLoan {
using namespace Loan;
inline constexpr const char* form = "Aloan";
inline constexpr const char* menuItem = "mnuAloan";
// The auto loan's own boxes; this "Text1" is a different box from the "Text1" of SalesTax or
// WageStats.
inline constexpr const char* salesTax = "Text1";
inline constexpr const char* downPayment = "Text2";
inline constexpr const char* tradeIn = "Text3";
inline constexpr const char* rebates = "Text4";
// The shared amount box, the one HomeLoan calls principal.
inline constexpr const char* price = Loan::amount;
} // namespace AutoLoan

namespace HourlyPay {
inline constexpr const char* form = "Form17";
inline constexpr const char* menuItem = "mnuSluff";
inline constexpr const char* find = "Command1";
inline constexpr const char* close = "Command2";
inline constexpr const char* help = "Command3";
inline constexpr const char* clear = "Command4";
inline constexpr const char* payCaption = "Label9";
inline constexpr const char* pay = "Label11";
inline constexpr const char* grossWeeklyIncome = "Text1";
inline constexpr const char* bonus = "Text2";
inline constexpr const char* employer401k = "Text3";
inline constexpr const char* insurance = "Text4";
inline constexpr const char* paidBreaks = "Text5";
inline constexpr const char* hoursPerWeek = "Text6";
inline constexpr const char* vacationHours = "Text7";
inline constexpr const char* sluffOffHours = "Text8";
// Every box, top to bottom.
inline constexpr const char* boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};
} // namespace HourlyPay

namespace HourlyPayHelp {
// Only the window name of the hourly pay help window is given.
inline constexpr const char* form = "Form18";
} // namespace HourlyPayHelp

namespace SalesTax {
inline constexpr const char* form = "Form1";
inline constexpr const char* menuItem = "mnuLotus";
inline constexpr const char* find = "Command1";
inline constexpr const char* close = "Command2";
inline constexpr const char* clear = "Command3";
// The results are labels and the inputs line edits; tests read both through text().
inline constexpr const char* tax = "Label5";
inline constexpr const char* total = "Label6";
inline constexpr const char* price = "Text1";
inline constexpr const char* rate = "Text2";
} // namespace SalesTax

namespace AutoCosts {
inline constexpr const char* form = "Form5";
inline constexpr const char* menuItem = "mnuAuto";
inline constexpr const char* find = "Command1";
inline constexpr const char* close = "Command2";
inline constexpr const char* clear = "Command3";
inline constexpr const char* yearsHelp = "Label11";
// The three results one find fills and an edit of any box clears.
inline constexpr const char* fuelCost = "Label12";
inline constexpr const char* actualCost = "Label13";
inline constexpr const char* costPerMile = "Label14";
inline constexpr const char* price = "Text1";
inline constexpr const char* tradeIn = "Text2";
inline constexpr const char* miles = "Text3";
inline constexpr const char* upkeep = "Text4";
inline constexpr const char* years = "Text5";
inline constexpr const char* fuelPrice = "Text6";
// A 0 here is refused with a mark on this box.
inline constexpr const char* mpg = "Text7";
// Every box: price, trade-in, miles, upkeep, years, fuel price, mpg.
inline constexpr const char* boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
} // namespace AutoCosts

namespace MarkDown {
inline constexpr const char* form = "Form2";
inline constexpr const char* menuItem = "mnuViewViewer";
inline constexpr const char* find = "Command1";
inline constexpr const char* close = "Command2";
inline constexpr const char* clear = "Command3";
inline constexpr const char* finalCost = "Label3";
inline constexpr const char* price = "Text1";
inline constexpr const char* percent = "Text2";
} // namespace MarkDown

namespace DebtIndicator {
inline constexpr const char* form = "danger";
inline constexpr const char* menuItem = "mnuDebt";
inline constexpr const char* find = "Command1";
inline constexpr const char* close = "Command2";
inline constexpr const char* clear = "Command3";
inline constexpr const char* help = "Command4";
inline constexpr const char* safe = "Label3";
inline constexpr const char* moderate = "Label4";
inline constexpr const char* danger = "Label5";
inline constexpr const char* payments = "Text1";
inline constexpr const char* income = "Text2";
// The gauge's segments from the bottom up, and their outlines.
inline constexpr const char* segments[] = {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5",
                                           "Shape6", "Shape7", "Shape8", "Shape9", "Shape10"};
// Holds ten names, as many as the segments.
inline constexpr const char* outlines[] = {"Shape11", "Shape12", "Shape13", "Shape14", "Shape15",
                                           "Shape16", "Shape17", "Shape18", "Shape19", "Shape20"};
} // namespace DebtIndicator

namespace RemodelingValue {
inline constexpr const char* form = "Form3";
inline constexpr const char* menuItem = "mnuValue";
inline constexpr const char* close = "Command1";
inline constexpr const char* clear = "Command2";
// The single result; picking a project option computes it, as the window has no find button.
inline constexpr const char* value = "Label1";
inline constexpr const char* majorKitchen = "Option1";
inline constexpr const char* minorKitchen = "Option2";
inline constexpr const char* bathroom = "Option3";
inline constexpr const char* replaceSiding = "Option4";
inline constexpr const char* deckAddition = "Option5";
inline constexpr const char* replaceWindows = "Option6";
// noProject is left out of projects, so loops over projects never pick it.
inline constexpr const char* noProject = "Option7";
inline constexpr const char* presentValue = "Text1";
inline constexpr const char* cost = "Text2";
// The projects, top to bottom.
inline constexpr const char* projects[] = {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"};
} // namespace RemodelingValue

namespace DownloadTime {
inline constexpr const char* form = "DLtime";
inline constexpr const char* menuItem = "mnuDownTime";
// Ticking kilobytes disables megabytes; with neither ticked the size is still read as megabytes.
inline constexpr const char* kilobytes = "Check1";
inline constexpr const char* megabytes = "Check2";
inline constexpr const char* clear = "Command1";
inline constexpr const char* close = "Command2";
inline constexpr const char* mbps15 = "Option1";
inline constexpr const char* mbps50 = "Option2";
inline constexpr const char* mbps100 = "Option3";
inline constexpr const char* mbps150 = "Option4";
inline constexpr const char* gbps1 = "Option5";
// noSpeed is left out of speeds, so loops checking that every speed is unchecked skip it.
inline constexpr const char* noSpeed = "Option6";
inline constexpr const char* size = "Text1";
// Seconds is Text2 and minutes Text3, the reverse of the order they are listed in results.
inline constexpr const char* seconds = "Text2";
inline constexpr const char* minutes = "Text3";
// The speeds, from the slowest.
inline constexpr const char* speeds[] = {"Option1", "Option2", "Option3", "Option4", "Option5"};
} // namespace DownloadTime

namespace WageStats {
inline constexpr const char* form = "Pay";
inline constexpr const char* menuItem = "mnuWage";
// This window's find button is Calc1, not a Command name like the other windows' buttons.
inline constexpr const char* find = "Calc1";
inline constexpr const char* clear = "Command1";
inline constexpr const char* close = "Command2";
inline constexpr const char* grossCaption = "Label1";
inline constexpr const char* federalShare = "Label8";
inline constexpr const char* totalShare = "Label10";
inline constexpr const char* stateShare = "Label12";
inline constexpr const char* socialSecurityShare = "Label13";
inline constexpr const char* insuranceShare = "Label14";
inline constexpr const char* otherShare = "Label15";
inline constexpr const char* frame = "Label16";
// A gross of 0 is refused with a mark on this box.
inline constexpr const char* gross = "Text1";
inline constexpr const char* federal = "Text2";
inline constexpr const char* state = "Text3";
inline constexpr const char* socialSecurity = "Text4";
inline constexpr const char* insurance = "Text5";
inline constexpr const char* other = "Text6";
// Every box: gross, federal, state, social security, insurance, other.
inline constexpr const char* boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
} // namespace WageStats
