// The household finance formulas: loans, pay, debt, prices, download times and car costs, with
// the input each one blames when it cannot compute.
#include "core/auto_costs.h"
#include "core/debt_ratio.h"
#include "core/download_time.h"
#include "core/failure.h"
#include "core/hourly_pay.h"
#include "core/input_fault.h"
#include "core/loan.h"
#include "core/number_text.h"
#include "core/prices.h"
#include "core/remodeling.h"
#include "core/wage_statistics.h"
#include "outcome.h"
#include "support/testmain.h"

using namespace calc;
using coretest::outcome;

// Loan tests compare formatted text, so each row fixes the result to the digits formatShortest
// gives. The input numbers in error strings count the arguments from zero: principal is input 0,
// rate 1, payments per year 2, and the count (or, for loanSummary, years) 3.
class LoanMathTest : public QObject {
    Q_OBJECT
private slots:
    void payment_data()
    {
        QTest::addColumn<double>("principal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("perYear");
        QTest::addColumn<double>("payments");
        QTest::addColumn<QString>("expected");
        // 8/12 % per month over 360 payments gives 733.76 per 100,000 borrowed, the usual level
        // monthly payment for that loan.
        QTest::newRow("monthly, 30 years") << 100000.0 << 8.0 << 12.0 << 360.0 << "733.764573879378";
        // 15,700 is the amount financed that amountFinancedCases derives from a 20,000 price.
        QTest::newRow("car, 5 years") << 15700.0 << 8.0 << 12.0 << 60.0 << "318.339390328097";
        // The true biweekly payment, at 8/26 % per payment (not the monthly rate 780 times).
        QTest::newRow("biweekly, 30 years") << 100000.0 << 8.0 << 26.0 << 780.0 << "338.515066930249";
        // A count that is not whole is accepted and used as it stands, not rounded.
        QTest::newRow("fractional count") << 10000.0 << 6.0 << 12.0 << 27.6 << "388.797270942675";
        // The sign of the principal carries through to the payment, which keeps the same
        // magnitude.
        QTest::newRow("negative principal") << -100000.0 << 8.0 << 12.0 << 360.0 << "-733.764573879378";
    }
    void payment()
    {
        QFETCH(double, principal);
        QFETCH(double, rate);
        QFETCH(double, perYear);
        QFETCH(double, payments);
        QFETCH(QString, expected);
        QCOMPARE(calc::formatShortest(loanPayment(principal, rate, perYear, payments)), expected);
    }

    // No payment can be worked out: each of these raises instead of giving inf or nan, and
    // names the argument the window marks (1 rate, 2 payments per year, 3 payments).
    void noPayment_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("perYear");
        QTest::addColumn<double>("payments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("rate 0") << 0.0 << 12.0 << 360.0 << "input 1, error 11";
        QTest::newRow("no payments") << 8.0 << 12.0 << 0.0 << "input 3, error 11";
        // With both payments per year and payments zero, input 2 is named, so payments per year is
        // checked ahead of the count; the next row shows it is also checked ahead of the rate.
        QTest::newRow("no payments per year") << 8.0 << 0.0 << 0.0 << "input 2, error 11";
        QTest::newRow("no payments per year, no rate") << 0.0 << 0.0 << 360.0 << "input 2, error 11";
        // No input is named here: 1e9 payments at 8/12 % each make the growth factor exceed a
        // double.
        QTest::newRow("overflowing growth") << 8.0 << 12.0 << 1e9 << "error 6";
        // A rate per payment too small to change the balance: the input that made it so.
        QTest::newRow("payments per year beyond reason") << 8.0 << 1e300 << 360.0 << "input 2, error 6";
        // A rate of 1e-30 is handled like a zero rate and blamed on input 1.
        QTest::newRow("a vanishing rate") << 1e-30 << 12.0 << 360.0 << "input 1, error 11";
    }
    void noPayment()
    {
        QFETCH(double, rate);
        QFETCH(double, perYear);
        QFETCH(double, payments);
        QFETCH(QString, expected);
        // The principal is fixed at 100,000 because no row here depends on it.
        QCOMPARE(outcome([&] { loanPayment(100000.0, rate, perYear, payments); }), expected);
    }

    // What a loan window shows, each figure from the ones before it as shown.
    void loanSummaryCases_data()
    {
        QTest::addColumn<double>("principal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("perYear");
        QTest::addColumn<double>("years");
        QTest::addColumn<QStringList>("shown"); // payments, payment, total due, total interest
        // 360 is 12 per year times 30 years, and total interest is total due less the principal:
        // 568,861.22 − 250,000 = 318,861.22.
        QTest::newRow("30 years monthly") << 250000.0 << 6.5 << 12.0 << 30.0
                                          << QStringList{"360", "$1,580.17", "$568,861.22", "$318,861.22"};
        QTest::newRow("30 years every other week") << 250000.0 << 6.5 << 26.0 << 30.0
                                                    << QStringList{"780", "$728.97", "$568,593.16", "$318,593.16"};
        // loanSummary also refuses a zero rate; an empty list marks this row as expecting input 1,
        // error 11 instead of figures.
        QTest::newRow("no interest is not a loan payment") << 1000.0 << 0.0 << 12.0 << 1.0 << QStringList{};
    }
    void loanSummaryCases()
    {
        QFETCH(double, principal);
        QFETCH(double, rate);
        QFETCH(double, perYear);
        QFETCH(double, years);
        QFETCH(QStringList, shown);
        if (shown.isEmpty()) {
            QCOMPARE(outcome([&] { loanSummary(principal, rate, perYear, years); }), QString("input 1, error 11"));
            return;
        }
        const LoanSummary loan = loanSummary(principal, rate, perYear, years);
        QCOMPARE((QStringList{calc::formatShortest(loan.payments), calc::formatCurrency(loan.payment),
                              calc::formatCurrency(loan.totalDue), calc::formatCurrency(loan.totalInterest)}),
                 shown);
    }
    // A count or growth beyond a double is the years' fault.
    void loanSummaryBlamesTheYears()
    {
        // 1E308 years times 12 per year exceeds a double in the count itself.
        QCOMPARE(outcome([] { loanSummary(1000.0, 8.0, 12.0, 1E308); }), QString("input 3, error 6"));
        // 1E5 years gives 1.2 million payments, a finite count, but the growth over them exceeds a
        // double; both cases name the years.
        QCOMPARE(outcome([] { loanSummary(1000.0, 8.0, 12.0, 1E5); }), QString("input 3, error 6"));
    }

    void amountFinancedCases()
    {
        // Price 20000 plus 1200, less 2000, 3000 and 500, gives 15700; the second case shows the
        // third amount is subtracted even with nothing to subtract it from.
        QCOMPARE(amountFinanced(20000, 1200, 2000, 3000, 500), 15700.0);
        QCOMPARE(amountFinanced(0, 0, 1000, 0, 0), -1000.0);
        // Subtracting two amounts of 1.7e308 goes beyond a double in magnitude, so the call raises
        // with no input named.
        QCOMPARE(outcome([] { amountFinanced(0, 0, 1.7e308, 1.7e308, 0); }), QString("error 6"));
    }
};

// Hourly pay tests: actualHourlyPay takes a fixed-size array in the order of the column note, and
// error strings count those inputs from zero, so input 5 is hours per week.
class HourlyPayMathTest : public QObject {
    Q_OBJECT
private slots:
    void rate_data()
    {
        // income, bonus, 401K, insurance, breaks, hours, vacation, idle
        QTest::addColumn<QList<double>>("inputs");
        QTest::addColumn<double>("rate");
        QTest::newRow("everything counts") << QList<double>{800, 2600, 40, 60, 0.5, 40, 80, 2} << 27.97281993204983;
        // With every other input zero, the rate is plain income over hours: 800 / 40 = 20.
        QTest::newRow("income and hours only") << QList<double>{800, 0, 0, 0, 0, 40, 0, 0} << 20.0;
        // Losing more hours than are worked gives a negative rate of −200, not an error; only the
        // zero-hours cases raise.
        QTest::newRow("more hours lost than worked") << QList<double>{800, 0, 0, 0, 2, 8, 0, 2} << -200.0;
    }
    void rate()
    {
        QFETCH(QList<double>, inputs);
        QFETCH(double, rate);
        // Value-initialised with {} so any slot the list does not fill is zero; the copy needs the
        // array to be at least as long as the list.
        std::array<double, hourlyPayInputCount> in{};
        std::copy(inputs.begin(), inputs.end(), in.begin());
        QCOMPARE(actualHourlyPay(in), rate);
    }

    // No hours worked is the fault of the hours per week (input 5), however the hours were lost.
    void noHoursWorkedBlamesTheHours()
    {
        // {} passes every input as zero, so no hours are worked.
        QCOMPARE(outcome([] { actualHourlyPay({}); }), QString("input 5, error 11"));
        // Here the hours are not zero but are lost to breaks, vacation and idle time, and the
        // blame still falls on input 5.
        QCOMPARE(outcome([] { actualHourlyPay({800, 0, 0, 0, 1, 10, 52, 4}); }), QString("input 5, error 11"));
        // The bonus is already infinite as written (1e308 × 52); the call raises with no input
        // named.
        QCOMPARE(outcome([] { actualHourlyPay({1e308, 1e308 * 52, 0, 0, 0, 40, 0, 0}); }), QString("error 6"));
    }

    void inputTexts()
    {
        // The table is indexed by the same enum names that order the inputs; captions and help are
        // compared exactly as they are spelled.
        const auto& texts = hourlyPayInputTexts();
        QCOMPARE(QString(texts[GrossWeeklyIncome].caption), QString("Gross Weekly Income"));
        QCOMPARE(QString(texts[HoursPerWeek].caption), QString("Hours per Week"));
        QCOMPARE(QString(texts[HoursPerWeek].help), QString("How many hours per week are you suppose to work?"));
        QCOMPARE(QString(texts[IdleHoursPerWeek].caption), QString("Sluff-Off Hours per Week"));
    }
};

// Withheld share tests: a successful call is formatted to three places, a failed one is compared
// by its outcome string.
class WageMathTest : public QObject {
    Q_OBJECT
private slots:
    void withheldPercentCases_data()
    {
        QTest::addColumn<double>("withheld");
        QTest::addColumn<double>("gross");
        QTest::addColumn<QString>("expected"); // the percent to three places, or how it fails
        // 150 of 1000 is 15 percent; the next row shows that a share above the gross is not
        // capped.
        QTest::newRow("federal") << 150.0 << 1000.0 << "15.000";
        QTest::newRow("over the gross") << 250.0 << 100.0 << "250.000";
        QTest::newRow("rounded") << 1.0 << 3.0 << "33.333";
        QTest::newRow("no gross") << 150.0 << 0.0 << "input 1, error 11";
        QTest::newRow("nothing of no gross") << 0.0 << 0.0 << "input 1, error 11";
        // 1e300 / 1e-10 is 1e310, beyond a double, and the gross (input 1) is named.
        QTest::newRow("share beyond a double") << 1e300 << 1e-10 << "input 1, error 6";
        // The share, 2e307, still fits in a double, but the percent does not, and no input is
        // named.
        QTest::newRow("percent beyond a double") << 1e307 << 0.5 << "error 6";
    }
    void withheldPercentCases()
    {
        QFETCH(double, withheld);
        QFETCH(double, gross);
        QFETCH(QString, expected);
        QString got;
        const QString how = outcome([&] { got = calc::formatGrouped(withheldPercent(withheld, gross), 3); });
        // outcome yields "ok" when the call did not raise, and only then is the formatted figure
        // compared.
        QCOMPARE(how == "ok" ? got : how, expected);
    }
};

// Debt ratio tests: the percent of income that goes to payments, the overlapping bands that
// percent falls in, and the rating of each band.
class DebtRatioTest : public QObject {
    Q_OBJECT
private slots:
    void percent_data()
    {
        QTest::addColumn<double>("payments");
        QTest::addColumn<double>("income");
        QTest::addColumn<QString>("expected");
        // 430 / 2000 is 0.215, shown as 21.5.
        QTest::newRow("moderate") << 430.0 << 2000.0 << "21.5";
        QTest::newRow("nothing owed") << 0.0 << 2000.0 << "0";
        QTest::newRow("no income") << 430.0 << 0.0 << "input 1, error 11";
        // Unlike withheldPercent, a huge first argument with an ordinary divisor names input 0
        // here, the payments.
        QTest::newRow("payments beyond a double") << 1e307 << 2000.0 << "input 0, error 6";
        QTest::newRow("share beyond a double") << 1e306 << 1e-10 << "input 1, error 6";
    }
    void percent()
    {
        QFETCH(double, payments);
        QFETCH(double, income);
        QFETCH(QString, expected);
        QString got;
        const QString how = outcome([&] { got = calc::formatShortest(debtPercent(payments, income)); });
        QCOMPARE(how == "ok" ? got : how, expected);
    }

    // Every band boundary, checked against the stated table.
    void bands_data()
    {
        // r is a percent as debtPercent gives it; each row lists the one-based bands whose flags
        // are set.
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("in"); // band numbers that apply
        QTest::newRow("-5") << -5.0 << "1";
        // Boundary values fall in both neighbouring bands, as 3.5, 9.5, 18.5, 24.5 and 27.5 show,
        // while 13 and 22 sit inside a single band.
        QTest::newRow("3.5") << 3.5 << "1 2";
        QTest::newRow("6") << 6.0 << "2";
        QTest::newRow("9") << 9.0 << "3";
        QTest::newRow("9.5") << 9.5 << "3 4";
        QTest::newRow("13") << 13.0 << "5";
        QTest::newRow("18.5") << 18.5 << "6 7";
        QTest::newRow("22") << 22.0 << "8";
        QTest::newRow("24.5") << 24.5 << "8 9";
        QTest::newRow("27.5") << 27.5 << "9 10";
        // −5 lands in band 1 and 1000 in band 10, so the end bands stay open beyond their
        // boundaries.
        QTest::newRow("1000") << 1000.0 << "10";
    }
    void bands()
    {
        QFETCH(double, r);
        QFETCH(QString, in);
        const auto b = debtBands(r);
        QStringList got;
        // debtBands returns ten flags indexed from zero; i + 1 turns each into the band number the
        // rows use.
        for (int i = 0; i < 10; ++i)
            if (b[i])
                got << QString::number(i + 1);
        QCOMPARE(got.join(u' '), in);
    }

    void ratings()
    {
        QString got;
        for (int band = 1; band <= 10; ++band)
            got += "SMD"[int(debtRating(band))];
        QCOMPARE(got, QString("SSSSMMMDDD"));
    }
};

class PriceMathTest : public QObject {
    Q_OBJECT
private slots:
    void salesTaxCases()
    {
        // 6 percent of 19.99 is 1.1994, shown as 1.20, while the total keeps every digit: 19.99 +
        // 1.1994 = 21.1894.
        const SalesTax t = salesTax(19.99, 6);
        QCOMPARE(calc::formatGrouped(t.tax, 2), QString("1.20"));
        QCOMPARE(t.total, 21.1894);
        // The total adds the unrounded tax: 2.125 + 0.125 is 2.25, the rounded amounts make 2.26.
        const SalesTax unrounded = salesTax(2.125, 5.88235294117647);
        QCOMPARE(calc::formatGrouped(unrounded.tax, 2), QString("0.13"));
        QCOMPARE(calc::formatGrouped(unrounded.total, 2), QString("2.25"));
        // 1.7e308 plus 6 percent exceeds a double; no input is named.
        QCOMPARE(outcome([] { salesTax(1.7e308, 6); }), QString("error 6"));
    }

    void markedDownCases_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("expected");
        QTest::newRow("quarter off") << 80.0 << 25.0 << 60.0;
        // Percentages over 100 are not clamped, so 150 off 80 leaves −40, and a negative percent
        // raises the price.
        QTest::newRow("more than all of it") << 80.0 << 150.0 << -40.0;
        QTest::newRow("nothing off") << 12500.0 << 0.0 << 12500.0;
        QTest::newRow("a mark-up") << 100.0 << -10.0 << 110.0;
    }
    void markedDownCases()
    {
        QFETCH(double, price);
        QFETCH(double, percent);
        QFETCH(double, expected);
        QCOMPARE(markedDown(price, percent), expected);
    }
};

// Remodelling tests: each row picks a project by its position in remodelingProjects(), checks its
// caption, and values a 150,000 home after 20,000 is spent, using that project's lostShare.
class RemodelingMathTest : public QObject {
    Q_OBJECT
private slots:
    void projects_data()
    {
        QTest::addColumn<int>("project");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value"); // of a 150,000 home after a 20,000 project
        // The home gains less than the 20,000 spent in every row, e.g. 17,400 for a major kitchen
        // and 13,600 for windows.
        QTest::newRow("major kitchen") << 0 << "Major Kitchen" << "167,400.00";
        QTest::newRow("minor kitchen") << 1 << "Minor Kitchen" << "168,820.00";
        QTest::newRow("bathroom") << 2 << "Bathroom" << "164,800.00";
        QTest::newRow("siding") << 3 << "Replace Siding" << "164,200.00";
        QTest::newRow("deck") << 4 << "Deck Addition" << "164,000.00";
        QTest::newRow("windows") << 5 << "Replace Windows" << "163,600.00";
    }
    void projects()
    {
        QFETCH(int, project);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        // Indexing by the row's number relies on the projects being listed in the order the rows
        // give.
        const RemodelingProject& p = remodelingProjects()[project];
        QCOMPARE(QString(p.caption), caption);
        QCOMPARE(calc::formatGrouped(valueAfterRemodeling(150000, 20000, p.lostShare), 2), value);
    }
};

class DownloadTimeMathTest : public QObject {
    Q_OBJECT
private slots:
    // Each speed in MB/s is its megabits divided by 8, e.g. 15 / 8 = 1.875, and 1000 / 8 = 125 for
    // 1 Gbps; the expected strings also fix the list order.
    void speeds()
    {
        QStringList got;
        for (const ConnectionSpeed& s : connectionSpeeds())
            got << QStringLiteral("%1 = %2 MB/s").arg(s.caption, calc::formatShortest(s.megabytesPerSecond));
        QCOMPARE(got, (QStringList{"15 Mbps = 1.875 MB/s", "50 Mbps = 6.25 MB/s", "100 Mbps = 12.5 MB/s",
                                   "150 Mbps = 18.75 MB/s", "1 Gbps = 125 MB/s"}));
    }

    void seconds()
    {
        QCOMPARE(downloadSeconds(100, SizeUnit::Megabytes, 1.875), 100 / 1.875);
        // Kilobytes become megabytes by dividing by 1024 before dividing by the speed.
        QCOMPARE(downloadSeconds(500, SizeUnit::Kilobytes, 1.875), 500 / 1024.0 / 1.875);
        // A zero speed raises with no input named.
        QCOMPARE(outcome([] { downloadSeconds(1, SizeUnit::Megabytes, 0); }), QString("error 11"));
    }

    void wholePartCases_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("whole");
        QTest::newRow("8.68") << 8.68 << 8.0;
        // The fraction is dropped toward zero, so −2.5 gives −2, not −3.
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("0.26") << 0.26 << 0.0;
        QTest::newRow("40.8333") << 40.833333333333 << 40.0;
    }
    void wholePartCases()
    {
        QFETCH(double, x);
        QFETCH(double, whole);
        double arg = x;
        QCOMPARE(wholePart(arg), whole);
        // wholePart returns the whole part and also writes it through its reference argument.
        QCOMPARE(arg, whole); // stored back
    }

    // A number that shows as whole has no fraction to drop: wholePart raises and leaves it.
    void wholeNumbersRaise_data()
    {
        QTest::addColumn<double>("x");
        QTest::newRow("4") << 4.0;
        // This value is not exactly 53, yet a fraction near 1e-14 still counts as none; 1e16
        // likewise counts as whole.
        QTest::newRow("53, a hair off") << 53.00000000000001;
        QTest::newRow("0") << 0.0;
        QTest::newRow("1E+16") << 1e16;
    }
    void wholeNumbersRaise()
    {
        QFETCH(double, x);
        double arg = x;
        QVERIFY_THROWS_EXCEPTION(calc::CalcError, wholePart(arg));
        // Raising leaves the argument as it was.
        QCOMPARE(arg, x);
    }

    void split_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("shown"); // "minutes | seconds", blank where not set
        QTest::newRow("under a minute") << 53.0 << " | ";
        QTest::newRow("exactly a minute") << 60.0 << " | ";
        // 533 seconds is 8 minutes (480 seconds) and 53 seconds.
        QTest::newRow("8 minutes 53") << 533.0 << "8 | 53";
        QTest::newRow("88 minutes 53") << 5333.0 << "88 | 53";
        // 520.83 seconds is 8 minutes and 40.83 seconds, and the fraction of the seconds is
        // dropped.
        QTest::newRow("fractional seconds dropped") << 520.833333333333 << "8 | 40";
        // A whole number of minutes sets only the seconds field, holding the full 240; the next
        // row shows a tiny excess still counts as whole.
        QTest::newRow("whole minutes") << 240.0 << " | 240";
        QTest::newRow("whole minutes, a hair off") << 480.00000000000006 << " | 480";
        QTest::newRow("no time") << 0.0 << " | ";
    }
    void split()
    {
        QFETCH(double, seconds);
        QFETCH(QString, shown);
        const MinutesAndSeconds s = splitMinutes(seconds);
        // An unset field shows as empty text, so " | " means neither field was set.
        auto text = [](std::optional<double> x) { return x ? calc::formatShortest(*x) : QString(); };
        QCOMPARE(text(s.minutes) + " | " + text(s.seconds), shown);
    }
};

// Car cost tests: Car takes its seven values by position, and the error strings count that same
// order from zero.
class AutoCostsMathTest : public QObject {
    Q_OBJECT
private slots:
    void costs()
    {
        const Car car{25000, 5000, 12000, 600, 5, 3, 25};
        // The expected value breaks down as net price 25,000 − 5,000 over 12,000 × 5 = 60,000
        // miles, plus 600 / 12,000 = 0.05 and 3 / 25 = 0.12 per mile.
        QCOMPARE(costPerMile(car), 20000 / 60000.0 + 0.05 + 0.12);
        // 60,000 miles at 25 per gallon is 2,400 gallons, and at 3 each that costs 7,200.
        QCOMPARE(fuelCost(car), 7200.0);
        // 30,200 is the 20,000 net price, plus 600 × 5 = 3,000, plus 7,200 of fuel.
        QCOMPARE(calc::formatGrouped(actualCost(car), 2), QString("30,200.00"));
    }

    // The field the window marks: 2 miles per year, 4 years owned, 6 miles per gallon.
    void faults_data()
    {
        QTest::addColumn<QList<double>>("car");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no mpg") << QList<double>{25000, 5000, 12000, 600, 5, 3, 0} << "input 6, error 11";
        // With miles and mpg both zero, mpg is named, so it is checked before miles.
        QTest::newRow("no mpg, no miles") << QList<double>{25000, 5000, 0, 600, 5, 3, 0} << "input 6, error 11";
        QTest::newRow("no miles") << QList<double>{25000, 5000, 0, 600, 5, 3, 25} << "input 2, error 11";
        QTest::newRow("no years") << QList<double>{25000, 5000, 12000, 600, 0, 3, 25} << "input 4, error 11";
        // 12,000 miles a year for 1e305 years exceeds a double and is blamed on the years.
        QTest::newRow("miles owned beyond a double") << QList<double>{25000, 5000, 12000, 600, 1e305, 3, 25}
                                                     << "input 4, error 6";
        // 1e300 / 1e-10 exceeds a double and is blamed on the mpg.
        QTest::newRow("fuel per mile beyond a double") << QList<double>{25000, 5000, 12000, 600, 5, 1e300, 1e-10}
                                                       << "input 6, error 6";
        // 1.7e308 minus −1.7e308 exceeds a double in the net price; no input is named.
        QTest::newRow("net price beyond a double") << QList<double>{1.7e308, -1.7e308, 12000, 600, 5, 3, 25}
                                                   << "error 6";
    }
    void faults()
    {
        QFETCH(QList<double>, car);
        QFETCH(QString, expected);
        const Car c{car[0], car[1], car[2], car[3], car[4], car[5], car[6]};
        // Only costPerMile is called, so every fault in these rows must surface through it.
        QCOMPARE(outcome([&] { costPerMile(c); }), expected);
    }
};

NUMBRELLA_TEST(LoanMathTest)
NUMBRELLA_TEST(HourlyPayMathTest)
NUMBRELLA_TEST(WageMathTest)
NUMBRELLA_TEST(DebtRatioTest)
NUMBRELLA_TEST(PriceMathTest)
NUMBRELLA_TEST(RemodelingMathTest)
NUMBRELLA_TEST(DownloadTimeMathTest)
NUMBRELLA_TEST(AutoCostsMathTest)
#include "finance_formulas_test.moc"

