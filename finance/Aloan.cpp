/*
 * Lays out the Auto Loan window and computes its results. The amount financed is the price plus
 * sales tax, less down payment, trade-in and rebates. It is spread over payments per year times
 * years at the given rate, using the finance::loan growth and payment formulas. Results are first
 * shown in shortest form, the totals are read back from those texts, and then they are rewritten
 * as currency. Clear resets the four adjustments to zero and empties the loan terms and the
 * results; Exit unloads the window.
 */
#include "finance/Aloan.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "finance/controls.h"
#include "finance/loan.h"

using namespace calc;

Aloan::Aloan()
    : CalcWindow(QStringLiteral("Aloan"), QStringLiteral("Auto Loan"), 6030, 4680)
{
    ui::setWindowColour(this, ui::bgr(0x00C0C0C0));
    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QColor darkRed = ui::bgr(0x00000080);

    // Loan terms on the left, price adjustments on the right, inside one frame.
    ui::frame(this, "Label13", ui::rect(120, 120, 5790, 2295));
    // Rows step 510 twips from 300, giving 300, 810, 1320 and 1830. The last box ends at 2145,
    // inside the frame's bottom at 2415.
    auto row = [](int i) { return 300 + i * 510; };
    const int boxW = 1080, boxH = 315;
    // The presets in the user's locale: "8,0" in German reads as 8 %.
    txtMonth = ui::input(this, "txtMonth", finance::preset(12), ui::rect(1920, row(0), boxW, boxH));
    txtYear = ui::input(this, "txtYear", finance::preset(0), ui::rect(1920, row(1), boxW, boxH));
    txtInterest = ui::input(this, "txtInterest", finance::preset(8.0, 1), ui::rect(1920, row(2), boxW, boxH));
    txtPrinciple = ui::input(this, "txtPrinciple", finance::preset(0), ui::rect(1920, row(3), boxW, boxH));
    // Text1 to Text4 hold the sales tax, down payment, trade-in and rebates, as their captions
    // below name them.
    Text1 = ui::input(this, "Text1", finance::preset(0), ui::rect(4620, row(0), boxW, boxH));
    Text2 = ui::input(this, "Text2", finance::preset(0), ui::rect(4620, row(1), boxW, boxH));
    Text3 = ui::input(this, "Text3", finance::preset(0), ui::rect(4620, row(2), boxW, boxH));
    Text4 = ui::input(this, "Text4", finance::preset(0), ui::rect(4620, row(3), boxW, boxH));

    // Results below the frame: payments over payment on the left, interest over total on the right.
    const int out0 = 2640, out1 = 3150;
    lblNumPay2 = ui::output(this, "lblNumPay2", ui::rect(1980, out0, 1095, boxH), ui::font(), Qt::AlignCenter);
    lblMonthlyPay = ui::output(this, "lblMonthlyPay", ui::rect(1980, out1, 1095, boxH), ui::font(), Qt::AlignCenter);
    lblTotalInterest = ui::output(this, "lblTotalInterest", ui::rect(4620, out0, 1095, boxH), ui::font(), Qt::AlignCenter);
    lblTotalDue = ui::output(this, "lblTotalDue", ui::rect(4620, out1, 1095, boxH), ui::font(), Qt::AlignCenter);

    // Each caption runs from left to 90 twips short of right, which is its box's left edge. For
    // example, Label1 gets 1920 - 90 - 210 = 1620 twips.
    struct Cap { const char* name; const char* text; int left, top, right; QWidget* buddy; };
    const Cap caps[] = {
        {"Label1", "Payments per Year", 210, row(0), 1920, txtMonth},
        {"Label2", "Number of Years", 210, row(1), 1920, txtYear},
        {"Label3", "Interest Rate", 210, row(2), 1920, txtInterest},
        {"Label4", "Cost of New Auto", 210, row(3), 1920, txtPrinciple},
        {"Label5", "Sales Tax", 3060, row(0), 4620, Text1},
        {"Label6", "Down Payment", 3060, row(1), 4620, Text2},
        {"Label7", "Trade-In", 3060, row(2), 4620, Text3},
        {"Label8", "Rebates", 3060, row(3), 4620, Text4},
        {"Label9", "Number of Payments", 120, out0, 1980, lblNumPay2},
        {"Label10", "Monthly Payment", 120, out1, 1980, lblMonthlyPay},
        {"Label11", "Total Interest", 3180, out0, 4620, lblTotalInterest},
        {"Label12", "Total Due", 3180, out1, 4620, lblTotalDue},
    };
    for (const Cap& c : caps) {
        // Adding 15 to the top centres the 285-twip caption on the 315-twip box: (315 - 285) / 2 =
        // 15.
        QLabel* l = ui::caption(this, c.name, QString::fromLatin1(c.text),
                                ui::rect(c.left, c.top + 15, c.right - 90 - c.left, 285), c.buddy, bold, darkRed);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    ui::frame(this, "Label14", ui::rect(120, 3780, 5790, 660));
    cmdCalculate = ui::findButton(this, "cmdCalculate", ui::rect(1000, 3922, 1095, 375));
    cmdClear = ui::clearButton(this, "cmdClear", ui::rect(2470, 3922, 1095, 375));
    cmdExit = ui::closeButton(this, "cmdExit", ui::rect(3940, 3922, 1095, 375));
    connect(cmdCalculate, &QPushButton::clicked, this, &Aloan::cmdCalculate_Click);
    connect(cmdClear, &QPushButton::clicked, this, &Aloan::cmdClear_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Aloan::cmdExit_Click);

    // As in the Equations window, editing any of the eight inputs clears the four results, so the
    // results stay tied to the inputs that produced them.
    addGroup({txtMonth, txtYear, txtInterest, txtPrinciple, Text1, Text2, Text3, Text4},
             {lblNumPay2, lblMonthlyPay, lblTotalInterest, lblTotalDue});
}

void Aloan::cmdCalculate_Click()
{
    compute([&] {
        // The sales tax is an amount added to the price, not a rate.
        const double tax = value(Text1);
        const double down = value(Text2);
        const double tradeIn = value(Text3);
        const double rebates = value(Text4);
        const double credits = add(add(down, tradeIn), rebates);
        const double cost = number(txtPrinciple);
        // For example, price 20000, tax 1200, down payment 2000, trade-in 3000 and rebates 500
        // give credits of 5500 and 15700 financed.
        const double financed = sub(add(cost, tax), credits);

        const double perYear = value(txtMonth);
        const double years = value(txtYear);
        const double n = blame(txtYear, [&] { return mul(years, perYear); });
        // The count is shown first and read back from that text for growth, so the formulas work
        // on the number as displayed.
        lblNumPay2->setText(format_shortest(n));

        const double rate = number(txtInterest);
        if (perYear == 0.0) // no payments per year: no rate per payment
            fail(txtMonth, DivisionByZero);
        // Because perYear is known to be nonzero here, growth never receives zero payments per
        // year.
        const double g = finance::loan::growth(rate, perYear, parse_strict(lblNumPay2->text()));
        // With perYear nonzero, n is zero only when the years are zero, so that box is blamed; any
        // other g of 1 is laid to the rate.
        if (g == 1.0) // no payments, or no interest: the payment formula divides by zero
            fail(n == 0.0 ? txtYear : txtInterest, DivisionByZero);
        // The payment is computed on the amount financed, not on the price.
        lblMonthlyPay->setText(format_shortest(finance::loan::payment(financed, rate, perYear, g)));

        // The total due reads the shortest texts of the payment and the count before either label
        // is rewritten as currency.
        const double due = mul(parse_strict(lblMonthlyPay->text()), parse_strict(lblNumPay2->text()));
        lblTotalDue->setText(format_shortest(due));
        // Interest is the total due less the amount financed. For example, 360 payments of 500 on
        // 15700 give 180000 due and 164300 interest.
        lblTotalInterest->setText(format_shortest(sub(parse_strict(lblTotalDue->text()), financed)));

        // Each label is rewritten once, from its own shortest text, only after every total that
        // reads those texts has run.
        lblTotalInterest->setText(format_currency(parse_strict(lblTotalInterest->text())));
        lblTotalDue->setText(format_currency(parse_strict(lblTotalDue->text())));
        lblMonthlyPay->setText(format_currency(parse_strict(lblMonthlyPay->text())));
        // The price box shows the cost as currency, while the adjustment boxes keep their typed
        // text.
        txtPrinciple->setText(format_currency(cost));
    });
}

void Aloan::cmdClear_Click()
{
    // The four adjustments go back to a locale zero rather than empty, whereas the loan terms are
    // emptied, including the 12 preset for payments per year.
    for (QLineEdit* e : {Text1, Text2, Text3, Text4})
        e->setText(finance::preset(0));
    txtInterest->clear();
    txtPrinciple->clear();
    txtYear->clear();
    txtMonth->clear();
    lblNumPay2->clear();
    lblMonthlyPay->clear();
    lblTotalInterest->clear();
    lblTotalDue->clear();
    // Focus goes to the price box for the next entry.
    txtPrinciple->setFocus();
}

void Aloan::cmdExit_Click()
{
    unload();
}
