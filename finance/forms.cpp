/*
 * Maps each form name to the function that builds its window, so the program can open any of these
 * windows by that name.
 */
#include "finance/forms.h"

#include "finance/windows.h"

namespace finance {

calc::FormMap forms()
{
    // The keys are the form names as they stand, not window titles; for example, "DLtime" builds
    // the download-time window and "Amour" the home loan window.
    return {
        {QStringLiteral("Amour"), newHomeLoanWindow},
        {QStringLiteral("Aloan"), newAutoLoanWindow},
        {QStringLiteral("Pay"), newWageStatsWindow},
        {QStringLiteral("Form17"), newHourlyPayWindow},
        {QStringLiteral("Form18"), newHourlyPayHelpWindow},
        {QStringLiteral("danger"), newDebtIndicatorWindow},
        {QStringLiteral("Form1"), newSalesTaxWindow},
        {QStringLiteral("Form2"), newMarkDownWindow},
        {QStringLiteral("Form3"), newRemodelingValueWindow},
        {QStringLiteral("Form5"), newAutoCostsWindow},
        {QStringLiteral("DLtime"), newDownloadTimeWindow},
    };
}

} // namespace finance
