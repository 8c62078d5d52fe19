/*
 * Builds the home loan window: four term inputs down the left, four results down the right, and a
 * Schedule button under them. Find and Schedule both reach findLoan through LoanWindow, which
 * hands the principal box to showLoan as the amount borrowed. After the loan is shown, findLoan
 * writes the principal back in currency form, so the next Find reads the same figure.
 */
#include "finance/home_loan_window.h"

#include "core/failure.h"
#include "core/input_fault.h"
#include "core/loan.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "finance/preset.h"

using namespace calc;

namespace finance {

HomeLoanWindow::HomeLoanWindow()
    : LoanWindow(6195, 3480)
{
    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);

    ui::frame(this, "Label9", ui::rect(120, 120, 5955, 2535));

    // Inputs down the left, outputs down the right.
    const int rowTop = 330, pitch = 540, rowH = 315;
    // Top of input row i: for example, row(2) is 330 + 2 × 540 = 1410.
    auto row = [&](int i) { return rowTop + i * pitch; };
    // The outputs reach to the frame: wide enough for ten-figure totals with their cents in
    // either number format.
    const int outLeft = 4740, outWidth = 1305;
    // The presets in the user's locale: "8,0" in German reads as 8 %.
    paymentsPerYearBox = ui::input(this, "txtMonth", preset(12), ui::rect(1800, row(0), 1140, rowH));
    yearsBox = ui::input(this, "txtYear", preset(0), ui::rect(1800, row(1), 1140, rowH));
    // The rate preset keeps one decimal, so it reads back as 8.0 in the user's own decimal form.
    rateBox = ui::input(this, "txtInterest", preset(8.0, 1), ui::rect(1800, row(2), 1140, rowH));
    principalBox = ui::input(this, "txtPrinciple", preset(0), ui::rect(1800, row(3), 1140, rowH));
    paymentCountLabel = ui::output(this, "lblNumPay2", ui::rect(outLeft, row(0), outWidth, rowH), ui::font(), Qt::AlignCenter);
    paymentLabel = ui::output(this, "lblMonthlyPay", ui::rect(outLeft, row(1), outWidth, rowH), ui::font(), Qt::AlignCenter);
    interestLabel = ui::output(this, "lblTotalInterest", ui::rect(outLeft, row(2), outWidth, rowH), ui::font(), Qt::AlignCenter);
    totalDueLabel = ui::output(this, "lblTotalDue", ui::rect(outLeft, row(3), outWidth, rowH), ui::font(), Qt::AlignCenter);
    // In the frame, under the results it lists payment by payment.
    addScheduleButton(ui::rect(outLeft, row(3) + rowH + 60, outWidth, 285), principalBox, tr("borrowed"));

    // One entry per caption: its object name, its text, its column, its row and the widget it
    // labels. QT_TR_NOOP marks the text for translation, and tr() in the loop translates it.
    struct Cap { const char* name; const char* text; int left, row; QWidget* buddy; };
    const Cap caps[] = {
        {"Label1", QT_TR_NOOP("Payments per Year"), 180, 0, paymentsPerYearBox},
        {"Label2", QT_TR_NOOP("Number of Years"), 180, 1, yearsBox},
        {"Label3", QT_TR_NOOP("Interest"), 180, 2, rateBox},
        {"Label4", QT_TR_NOOP("Principle"), 180, 3, principalBox},
        {"Label5", QT_TR_NOOP("Number of Payments"), 2970, 0, paymentCountLabel},
        {"Label6", QT_TR_NOOP("Monthly Payment"), 2970, 1, paymentLabel},
        {"Label7", QT_TR_NOOP("Total Interest"), 2970, 2, interestLabel},
        {"Label8", QT_TR_NOOP("Total Due"), 2970, 3, totalDueLabel},
    };
    for (const Cap& c : caps) {
        // The caption column is chosen by its left edge: captions at 180 are 1530 wide, and the
        // result captions at 2970 are 1710 wide.
        const int width = c.left < 2970 ? 1530 : 1710;
        QLabel* l = ui::caption(this, c.name, tr(c.text),
                                ui::rect(c.left, row(c.row) + 15, width, 285), c.buddy, bold, darkRed);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    connect(ui::findButton(this, "cmdCalculate", ui::rect(1080, 2850, 1095, 375)), &QPushButton::clicked, this,
            &HomeLoanWindow::find);
    connect(ui::clearButton(this, "cmdClear", ui::rect(2550, 2850, 1095, 375)), &QPushButton::clicked, this,
            &HomeLoanWindow::clear);
    ui::closeButton(this, "cmdExit", ui::rect(4020, 2850, 1095, 375));

    // Gives the three terms their names and ranges; the principal box gets none here.
    describeTerms();
    calculation.addGroup({paymentsPerYearBox, yearsBox, rateBox, principalBox},
                         {paymentCountLabel, paymentLabel, interestLabel, totalDueLabel});
}

LoanWindow::Terms HomeLoanWindow::findLoan()
{
    double principal = 0;
    // The lambda stores what it reads in principal, so the value used for the loan is the one
    // written back below; showLoan calls it after reading the rate.
    const Terms terms = showLoan(principalBox, [&] { return principal = calculation.number(principalBox); });
    // The principal box reads back on the next Find. Its rewrite is the program's, not an
    // edit, so the results stay.
    principalBox->setText(formatCurrency(principal));
    return terms;
}

void HomeLoanWindow::clear()
{
    // The boxes are left empty rather than refilled with the presets they start with.
    clearLoan(principalBox);
}

} // namespace finance
