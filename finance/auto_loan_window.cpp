/*
 * Builds the auto loan window on top of LoanWindow. It has four loan-term boxes, four
 * price-adjustment boxes, four result labels and a payment schedule button. findLoan overrides the
 * base hook. It reads the price and the four adjustments, reduces them to one amount with
 * amountFinanced, and hands that to showLoan against the price box. showLoan's returned terms pass
 * back to the base. clear resets the four adjustment boxes to 0 and leaves the term boxes and
 * results to clearLoan.
 */
#include "finance/auto_loan_window.h"

#include "core/failure.h"
#include "core/input_fault.h"
#include "core/loan.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "finance/preset.h"

using namespace calc;

namespace finance {

AutoLoanWindow::AutoLoanWindow()
    : LoanWindow(6030, 4680)
{
    ui::setWindowColour(this, ui::bgr(ui::colour::lightGrey));
    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);

    // Loan terms on the left, price adjustments on the right, inside one frame.
    ui::frame(this, "Label13", ui::rect(120, 120, 5790, 2295));
    // Rows are 510 apart from 300, so row 3 lands at 1830.
    auto row = [](int i) { return 300 + i * 510; };
    const int boxW = 1080, boxH = 315;
    // The presets in the user's locale: "8,0" in German reads as 8 %.
    paymentsPerYearBox = ui::input(this, "txtMonth", preset(12), ui::rect(1920, row(0), boxW, boxH));
    yearsBox = ui::input(this, "txtYear", preset(0), ui::rect(1920, row(1), boxW, boxH));
    rateBox = ui::input(this, "txtInterest", preset(8.0, 1), ui::rect(1920, row(2), boxW, boxH));
    priceBox = ui::input(this, "txtPrinciple", preset(0), ui::rect(1920, row(3), boxW, boxH));
    salesTaxBox = ui::input(this, "Text1", preset(0), ui::rect(4620, row(0), boxW, boxH));
    downPaymentBox = ui::input(this, "Text2", preset(0), ui::rect(4620, row(1), boxW, boxH));
    tradeInBox = ui::input(this, "Text3", preset(0), ui::rect(4620, row(2), boxW, boxH));
    rebatesBox = ui::input(this, "Text4", preset(0), ui::rect(4620, row(3), boxW, boxH));

    // Results below the frame: payments over payment on the left, interest over total on the right.
    const int out0 = 2640, out1 = 3150;
    // The results use the default ui::font, unlike the bold captions.
    paymentCountLabel = ui::output(this, "lblNumPay2", ui::rect(1980, out0, 1095, boxH), ui::font(), Qt::AlignCenter);
    paymentLabel = ui::output(this, "lblMonthlyPay", ui::rect(1980, out1, 1095, boxH), ui::font(), Qt::AlignCenter);
    interestLabel = ui::output(this, "lblTotalInterest", ui::rect(4620, out0, 1095, boxH), ui::font(), Qt::AlignCenter);
    totalDueLabel = ui::output(this, "lblTotalDue", ui::rect(4620, out1, 1095, boxH), ui::font(), Qt::AlignCenter);

    struct Cap { const char* name; const char* text; int left, top, right; QWidget* buddy; };
    const Cap caps[] = {
        {"Label1", QT_TR_NOOP("Payments per Year"), 210, row(0), 1920, paymentsPerYearBox},
        {"Label2", QT_TR_NOOP("Number of Years"), 210, row(1), 1920, yearsBox},
        {"Label3", QT_TR_NOOP("Interest Rate"), 210, row(2), 1920, rateBox},
        {"Label4", QT_TR_NOOP("Cost of New Auto"), 210, row(3), 1920, priceBox},
        {"Label5", QT_TR_NOOP("Sales Tax"), 3060, row(0), 4620, salesTaxBox},
        {"Label6", QT_TR_NOOP("Down Payment"), 3060, row(1), 4620, downPaymentBox},
        {"Label7", QT_TR_NOOP("Trade-In"), 3060, row(2), 4620, tradeInBox},
        {"Label8", QT_TR_NOOP("Rebates"), 3060, row(3), 4620, rebatesBox},
        {"Label9", QT_TR_NOOP("Number of Payments"), 120, out0, 1980, paymentCountLabel},
        {"Label10", QT_TR_NOOP("Monthly Payment"), 120, out1, 1980, paymentLabel},
        {"Label11", QT_TR_NOOP("Total Interest"), 3180, out0, 4620, interestLabel},
        {"Label12", QT_TR_NOOP("Total Due"), 3180, out1, 4620, totalDueLabel},
    };
    for (const Cap& c : caps) {
        // Each caption starts at its left, sits 15 lower than its row and ends 90 short of its
        // box. For example, Label1 spans 210 to 1830, 90 before the box at 1920.
        QLabel* l = ui::caption(this, c.name, tr(c.text),
                                ui::rect(c.left, c.top + 15, c.right - 90 - c.left, 285), c.buddy, bold, darkRed);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Under the results it lists payment by payment.
    addScheduleButton(ui::rect(4620, out1 + boxH + 30, 1095, 270), priceBox, tr("financed"));

    ui::frame(this, "Label14", ui::rect(120, 3780, 5790, 660));
    connect(ui::findButton(this, "cmdCalculate", ui::rect(1000, 3922, 1095, 375)), &QPushButton::clicked, this,
            &AutoLoanWindow::find);
    connect(ui::clearButton(this, "cmdClear", ui::rect(2470, 3922, 1095, 375)), &QPushButton::clicked, this,
            &AutoLoanWindow::clear);
    ui::closeButton(this, "cmdExit", ui::rect(3940, 3922, 1095, 375));

    describeTerms();
    // All eight boxes feed the four results as one group.
    calculation.addGroup({paymentsPerYearBox, yearsBox, rateBox, priceBox, salesTaxBox, downPaymentBox,
                          tradeInBox, rebatesBox},
                         {paymentCountLabel, paymentLabel, interestLabel, totalDueLabel});
}

LoanWindow::Terms AutoLoanWindow::findLoan()
{
    const double tax = calculation.value(salesTaxBox);
    const double down = calculation.value(downPaymentBox);
    const double tradeIn = calculation.value(tradeInBox);
    const double rebates = calculation.value(rebatesBox);
    // The price is read with number while the four adjustments use value.
    const double price = calculation.number(priceBox);
    const double financed = amountFinanced(price, tax, down, tradeIn, rebates);
    // showLoan ties the loan to the price box and takes the amount financed from the lambda, not
    // from the box.
    const Terms terms = showLoan(priceBox, [&] { return financed; });
    // The price box reads back on the next Find.
    priceBox->setText(formatCurrency(price));
    return terms;
}

void AutoLoanWindow::clear()
{
    // Only the adjustments get their preset of 0 back here. clearLoan handles the price box with
    // the term boxes.
    for (QLineEdit* e : {salesTaxBox, downPaymentBox, tradeInBox, rebatesBox})
        e->setText(preset(0));
    clearLoan(priceBox);
}

} // namespace finance
