/*
 * Provides one factory function per finance window. Each function returns a new window of its
 * class as a plain QWidget pointer, so a caller needs only windows.h and none of the window
 * headers. Every call creates a fresh instance with no parent, and that instance belongs to the
 * caller. The functions pass no arguments, so each window sets itself up in its own constructor.
 */
#include "finance/windows.h"

#include "finance/auto_costs_window.h"
#include "finance/auto_loan_window.h"
#include "finance/debt_indicator_window.h"
#include "finance/download_time_window.h"
#include "finance/home_loan_window.h"
#include "finance/hourly_pay_help_window.h"
#include "finance/hourly_pay_window.h"
#include "finance/mark_down_window.h"
#include "finance/remodeling_value_window.h"
#include "finance/sales_tax_window.h"
#include "finance/schedule_window.h"
#include "finance/wage_stats_window.h"

using namespace calc;

namespace finance {

QWidget* newHomeLoanWindow() { return new HomeLoanWindow; }
QWidget* newAutoLoanWindow() { return new AutoLoanWindow; }
QWidget* newWageStatsWindow() { return new WageStatsWindow; }
QWidget* newHourlyPayWindow() { return new HourlyPayWindow; }
QWidget* newHourlyPayHelpWindow() { return new HourlyPayHelpWindow; }
QWidget* newDebtIndicatorWindow() { return new DebtIndicatorWindow; }
QWidget* newSalesTaxWindow() { return new SalesTaxWindow; }
QWidget* newMarkDownWindow() { return new MarkDownWindow; }
QWidget* newRemodelingValueWindow() { return new RemodelingValueWindow; }
QWidget* newAutoCostsWindow() { return new AutoCostsWindow; }
QWidget* newDownloadTimeWindow() { return new DownloadTimeWindow; }
QWidget* newScheduleWindow() { return new ScheduleWindow; }

} // namespace finance
