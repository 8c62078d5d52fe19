#pragma once
// The factories of this family's windows; the shell's catalogue row of each form names one.

class QWidget;

namespace finance {

QWidget* newHomeLoanWindow();
QWidget* newAutoLoanWindow();
QWidget* newWageStatsWindow();
QWidget* newHourlyPayWindow();
QWidget* newHourlyPayHelpWindow();
QWidget* newDebtIndicatorWindow();
QWidget* newSalesTaxWindow();
QWidget* newMarkDownWindow();
QWidget* newRemodelingValueWindow();
QWidget* newAutoCostsWindow();
QWidget* newDownloadTimeWindow();
QWidget* newScheduleWindow();

} // namespace finance
