/*
 * Lays out the Home Loan window, with four inputs on the left and four results on the right. It
 * computes a level loan payment from payments per year, years, rate and principal through the
 * finance::loan growth and payment formulas. The payment count and the payment are shown in
 * shortest form, and the totals are computed from those texts. Only then are the money results and
 * the principal rewritten in currency form. Clear empties every box, and Exit unloads the window.
 */
#include "finance/Amour.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "finance/controls.h"
#include "finance/loan.h"

using namespace calc;

Amour::Amour()
    : CalcWindow(QStringLiteral("Amour"), QStringLiteral("Home Loan"), 6195, 3480)
{
    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QColor darkRed = ui::bgr(0x00000080);

    ui::frame(this, "Label9", ui::rect(120, 120, 5955, 2535));

    // Inputs down the left, outputs down the right.
    const int rowTop = 330, pitch = 540, rowH = 315;
    // Rows sit at 330, 870, 1410 and 1950 twips; the last ends at 2265, inside the frame's bottom
    // at 2655.
    auto row = [&](int i) { return rowTop + i * pitch; };
    // The presets in the user's locale: "8,0" in German reads as 8 %.
    txtMonth = ui::input(this, "txtMonth", finance::preset(12), ui::rect(1800, row(0), 1140, rowH));
    txtYear = ui::input(this, "txtYear", finance::preset(0), ui::rect(1800, row(1), 1140, rowH));
    txtInterest = ui::input(this, "txtInterest", finance::preset(8.0, 1), ui::rect(1800, row(2), 1140, rowH));
    txtPrinciple = ui::input(this, "txtPrinciple", finance::preset(0), ui::rect(1800, row(3), 1140, rowH));
    lblNumPay2 = ui::output(this, "lblNumPay2", ui::rect(4800, row(0), 1215, rowH), ui::font(), Qt::AlignCenter);
    lblMonthlyPay = ui::output(this, "lblMonthlyPay", ui::rect(4800, row(1), 1215, rowH), ui::font(), Qt::AlignCenter);
    lblTotalInterest = ui::output(this, "lblTotalInterest", ui::rect(4800, row(2), 1215, rowH), ui::font(), Qt::AlignCenter);
    lblTotalDue = ui::output(this, "lblTotalDue", ui::rect(4800, row(3), 1215, rowH), ui::font(), Qt::AlignCenter);

    struct Cap { const char* name; const char* text; int left, row; QWidget* buddy; };
    const Cap caps[] = {
        {"Label1", "Payments per Year", 180, 0, txtMonth},
        {"Label2", "Number of Years", 180, 1, txtYear},
        {"Label3", "Interest", 180, 2, txtInterest},
        {"Label4", "Principle", 180, 3, txtPrinciple},
        {"Label5", "Number of Payments", 2970, 0, lblNumPay2},
        {"Label6", "Monthly Payment", 2970, 1, lblMonthlyPay},
        {"Label7", "Total Interest", 2970, 2, lblTotalInterest},
        {"Label8", "Total Due", 2970, 3, lblTotalDue},
    };
    for (const Cap& c : caps) {
        // Input captions are 1530 twips wide and output captions 1740, so each ends 90 twips
        // before its box: 180 + 1530 = 1710 against 1800, and 2970 + 1740 = 4710 against 4800.
        const int width = c.left < 2970 ? 1530 : 1740;
        // Adding 15 to the row top centres the 285-twip caption on the 315-twip box.
        QLabel* l = ui::caption(this, c.name, QString::fromLatin1(c.text),
                                ui::rect(c.left, row(c.row) + 15, width, 285), c.buddy, bold, darkRed);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    cmdCalculate = ui::findButton(this, "cmdCalculate", ui::rect(1080, 2850, 1095, 375));
    cmdClear = ui::clearButton(this, "cmdClear", ui::rect(2550, 2850, 1095, 375));
    cmdExit = ui::closeButton(this, "cmdExit", ui::rect(4020, 2850, 1095, 375));
    connect(cmdCalculate, &QPushButton::clicked, this, &Amour::cmdCalculate_Click);
    connect(cmdClear, &QPushButton::clicked, this, &Amour::cmdClear_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Amour::cmdExit_Click);

    // Editing any of the four inputs clears the four results.
    addGroup({txtMonth, txtYear, txtInterest, txtPrinciple},
             {lblNumPay2, lblMonthlyPay, lblTotalInterest, lblTotalDue});
}

void Amour::cmdCalculate_Click()
{
    compute([&] {
        const double perYear = value(txtMonth);
        const double years = value(txtYear);
        // For example, 12 payments per year over 30 years give 360 payments, shown as 360.
        const double n = blame(txtYear, [&] { return mul(years, perYear); });
        lblNumPay2->setText(format_shortest(n));

        const double rate = number(txtInterest);
        const double principal = number(txtPrinciple);
        // This check runs before growth is called, so growth never gets zero payments per year. A
        // zero here fails on the payments box even when the years are also zero.
        if (perYear == 0.0) // no payments per year: no rate per payment
            fail(txtMonth, DivisionByZero);
        const double g = finance::loan::growth(rate, perYear, parse_strict(lblNumPay2->text()));
        // Since perYear is nonzero, n is zero only with zero years, and that box then takes the
        // blame; any other g of 1 is laid to the rate.
        if (g == 1.0) // no payments, or no interest: the payment formula divides by zero
            fail(n == 0.0 ? txtYear : txtInterest, DivisionByZero);
        lblMonthlyPay->setText(format_shortest(finance::loan::payment(principal, rate, perYear, g)));

        // The totals work from the texts just shown, not from rounded cents.
        const double due = mul(parse_strict(lblMonthlyPay->text()), parse_strict(lblNumPay2->text()));
        lblTotalDue->setText(format_shortest(due));
        // Interest reads the total as it is shown. For example, 193000 due on a 150000 principal
        // gives 43000.
        const double interest = sub(parse_strict(lblTotalDue->text()), principal);
        lblTotalInterest->setText(format_shortest(interest));

        // Money in the user's currency form; the principal box reads back on the next Find. Its
        // rewrite is the program's, not an edit, so the results stay.
        lblTotalInterest->setText(format_currency(parse_strict(lblTotalInterest->text())));
        lblTotalDue->setText(format_currency(parse_strict(lblTotalDue->text())));
        lblMonthlyPay->setText(format_currency(parse_strict(lblMonthlyPay->text())));
        txtPrinciple->setText(format_currency(principal));
    });
}

void Amour::cmdClear_Click()
{
    // Unlike the Auto Loan's Clear, this one also empties payments per year, losing its 12 preset.
    txtInterest->clear();
    txtPrinciple->clear();
    txtYear->clear();
    txtMonth->clear();
    lblNumPay2->clear();
    lblMonthlyPay->clear();
    lblTotalInterest->clear();
    lblTotalDue->clear();
    // Focus returns to the principal box.
    txtPrinciple->setFocus();
}

void Amour::cmdExit_Click()
{
    unload();
}
