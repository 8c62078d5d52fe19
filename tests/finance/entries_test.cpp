// What every finance calculator shares: numbers read as the user writes them (grouped, or pasted
// in currency form), results that go when an input is edited, and failures that leave no earlier
// answer standing and mark the box at fault.
#include "support/harness.h"
#include "finance/forms.h"
#include "conversions/forms.h"
#include "geometry/forms.h"
#include "numbers/forms.h"
#include "support/testmain.h"
#include "entry.h"

#include "core/number_text.h"

#include <QPushButton>

using namespace testsupport;

namespace {
// Clicks the named control whatever its kind, so an action can be a push button or a radio button
// such as a download speed or a remodeling project.
void press(QWidget* w, const QString& name)
{
    click(get<QWidget>(w, name));
}

// The boxes of a window that are marked, as "name: reason".
QStringList marked(const QWidget* w)
{
    // Walks every line edit under the window, nested ones included, in findChildren order; fault
    // gives an empty reason for an unmarked box, which is skipped.
    QStringList out;
    for (const QLineEdit* e : w->findChildren<QLineEdit*>()) {
        const QString reason = fault(e);
        if (!reason.isEmpty())
            out << e->objectName() + QStringLiteral(": ") + reason;
    }
    return out;
}
} // namespace

// Checks what the finance windows share, each test function building its own Program and opening
// its windows in it.
class FinanceEntryTest : public QObject {
    Q_OBJECT
private slots:
    // Clears settings before every test function, as the download tests do.
    void init() { clearSettings(); }

    // Each row types plain or grouped values, pastes others in currency form, presses one action
    // and compares the named results with their exact texts.
    void groupedAndPastedNumbers_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("typed");  // "name=text"
        QTest::addColumn<QStringList>("pasted"); // "name=text", through the clipboard
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("expected");
        // The principal arrives as the pasted "$100,000.00" and must read as 100000; with 30 years
        // that gives $733.76.
        QTest::newRow("home loan, pasted principal")
            << HomeLoan::form << QStringList{typed(HomeLoan::years, "30")}
            << QStringList{typed(HomeLoan::principal, "$100,000.00")} << HomeLoan::find
            << QStringList{HomeLoan::payment, HomeLoan::totalDue} << QStringList{"$733.76", "$264,155.25"};
        // The grouped price and tax are typed while down payment, trade-in and rebates are pasted
        // with a dollar sign and cents, so both readings meet in one computation.
        QTest::newRow("auto loan") << AutoLoan::form
                                   << QStringList{typed(AutoLoan::years, "5"), typed(AutoLoan::price, "20,000"),
                                                  typed(AutoLoan::salesTax, "1,200")}
                                   << QStringList{typed(AutoLoan::downPayment, "$2,000.00"),
                                                  typed(AutoLoan::tradeIn, "$3,000.00"),
                                                  typed(AutoLoan::rebates, "$500.00")}
                                   << AutoLoan::find << QStringList{AutoLoan::payment, AutoLoan::interest}
                                   << QStringList{"$318.34", "$3,400.36"};
        // The expected shares fit a 1,000 gross: 150 is 15.000%, the pasted 76.50 is 7.650%, and
        // 22.650% is their sum, each with three decimals.
        QTest::newRow("wage statistics") << WageStats::form
                                         << QStringList{typed(WageStats::gross, "1,000"),
                                                        typed(WageStats::federal, "150")}
                                         << QStringList{typed(WageStats::socialSecurity, "$76.50")} << WageStats::find
                                         << QStringList{WageStats::federalShare, WageStats::socialSecurityShare,
                                                        WageStats::totalShare}
                                         << QStringList{"15.000%", "7.650%", "22.650%"};
        // The expected $21.25 is 800/40 = 20.00 an hour plus the 2,600 bonus over 52 weeks of 40
        // hours, 1.25.
        QTest::newRow("actual pay") << HourlyPay::form
                                    << QStringList{typed(HourlyPay::bonus, "2,600"),
                                                   typed(HourlyPay::hoursPerWeek, "40")}
                                    << QStringList{typed(HourlyPay::grossWeeklyIncome, "$800.00")} << HourlyPay::find
                                    << QStringList{HourlyPay::pay} << QStringList{"$21.25"};
        // 6% of the pasted 1,580.17 is 94.81, and the total is 1,674.98.
        QTest::newRow("sales tax") << SalesTax::form << QStringList{typed(SalesTax::rate, "6")}
                                   << QStringList{typed(SalesTax::price, "$1,580.17")} << SalesTax::find
                                   << QStringList{SalesTax::tax, SalesTax::total} << QStringList{"$94.81", "$1,674.98"};
        // Nothing is pasted here; the grouped 32,749 less 10% is 29,474.10.
        QTest::newRow("mark-down") << MarkDown::form
                                   << QStringList{typed(MarkDown::price, "32,749"), typed(MarkDown::percent, "10")}
                                   << QStringList{} << MarkDown::find << QStringList{MarkDown::finalCost}
                                   << QStringList{"$29,474.10"};
        // The action is the major kitchen project's radio button, as the window has no find
        // button; the expected value is the 150,000 present value plus 17,400 of the 20,000 cost.
        QTest::newRow("remodeling value")
            << RemodelingValue::form << QStringList{typed(RemodelingValue::presentValue, "150,000")}
            << QStringList{typed(RemodelingValue::cost, "$20,000.00")} << RemodelingValue::majorKitchen
            << QStringList{RemodelingValue::value} << QStringList{"$167,400.00"};
        // 12,000 miles a year for 5 years at 25 mpg is 2,400 gallons, $7,200.00 at $3.00; price
        // less trade-in, 20,000, plus 5 × 600 upkeep and fuel gives $30,200.00, and over 60,000
        // miles that is $0.50 a mile.
        QTest::newRow("auto costs") << AutoCosts::form
                                    << QStringList{typed(AutoCosts::price, "25,000"), typed(AutoCosts::miles, "12,000"),
                                                   typed(AutoCosts::upkeep, "600"), typed(AutoCosts::years, "5"),
                                                   typed(AutoCosts::mpg, "25")}
                                    << QStringList{typed(AutoCosts::tradeIn, "$5,000.00"),
                                                   typed(AutoCosts::fuelPrice, "$3.00")}
                                    << AutoCosts::find
                                    << QStringList{AutoCosts::costPerMile, AutoCosts::fuelCost, AutoCosts::actualCost}
                                    << QStringList{"$0.50", "$7,200.00", "$30,200.00"};
        // 17,466 seconds: 291 minutes and 6 seconds.
        QTest::newRow("download time") << DownloadTime::form << QStringList{typed(DownloadTime::size, "32,749")}
                                       << QStringList{} << DownloadTime::mbps15
                                       << QStringList{DownloadTime::minutes, DownloadTime::seconds}
                                       << QStringList{"291", "6"};
    }
    // Typed values go in first, then pasted ones, and only then the action, so the results reflect
    // every value in the row.
    void groupedAndPastedNumbers()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, pasted);
        QFETCH(QString, action);
        QFETCH(QStringList, results);
        QFETCH(QStringList, expected);
        Program p;
        // A null window fails the row before any box is looked up.
        QWidget* w = p.open(form);
        QVERIFY(w);
        fill(w, typed);
        fill(w, pasted, true);
        press(w, action);
        // The expected texts are exact, so each result's currency sign, grouping and decimals are
        // checked as well as its value.
        QCOMPARE(shown(w, results), expected);
    }

    // A result copied from the home loan reads as itself in the sales tax window, in each locale.
    void copiedResultReadsAsItself_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        // The locales differ in separators; de_DE and fr_FR write the decimal as a comma.
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland);
    }
    // The home loan's total due, formatted for the locale, is pasted into the sales tax price; at
    // a 0 rate the total must come back as the same amount.
    void copiedResultReadsAsItself()
    {
        QFETCH(QLocale, locale);
        LocaleScope guard(locale);
        Program p;
        QWidget* loan = p.open(HomeLoan::form);
        fill(loan, {typed(HomeLoan::years, "30"), typed(HomeLoan::principal, "100000")});
        press(loan, HomeLoan::find);
        const QString due = text(get<QLabel>(loan, HomeLoan::totalDue));
        // The total due is checked against calc::formatCurrency, so what is copied is exactly that
        // function's text in this locale.
        QCOMPARE(due, calc::formatCurrency(264155.25));

        QWidget* tax = p.open(SalesTax::form);
        paste(get<QLineEdit>(tax, SalesTax::price), due);
        // A 0 rate makes the total equal to the price as read, so any misreading of the pasted
        // text shows in the total.
        type(get<QLineEdit>(tax, SalesTax::rate), "0");
        press(tax, SalesTax::find);
        // The sales tax total is expected as a dollar sign before the locale's grouped form with
        // two decimals, so the comparison is built that way rather than from formatCurrency.
        QCOMPARE(text(get<QLabel>(tax, SalesTax::total)), QLatin1Char('$') + calc::formatGrouped(264155.25, 2));
    }

    // An edit of any input takes away the results computed from the inputs as they were.
    void editsClearResults_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("edit"); // "name=text"
        // The four loan outputs, shared by both loan windows through the Loan names.
        const QStringList loan{Loan::paymentCount, Loan::payment, Loan::totalDue, Loan::interest};
        const QStringList car{typed(AutoCosts::price, "25000"), typed(AutoCosts::tradeIn, "5000"),
                              typed(AutoCosts::miles, "12000"), typed(AutoCosts::upkeep, "600"),
                              typed(AutoCosts::years, "5"),     typed(AutoCosts::fuelPrice, "3"),
                              typed(AutoCosts::mpg, "25")};
        // Changing payments per year alone must blank all four outputs.
        QTest::newRow("home loan") << HomeLoan::form
                                   << QStringList{typed(HomeLoan::years, "30"), typed(HomeLoan::principal, "100000")}
                                   << HomeLoan::find << loan << typed(HomeLoan::paymentsPerYear, "26");
        QTest::newRow("auto loan") << AutoLoan::form
                                   << QStringList{typed(AutoLoan::years, "5"), typed(AutoLoan::price, "20000")}
                                   << AutoLoan::find << loan << typed(AutoLoan::rebates, "500");
        QTest::newRow("wage statistics") << WageStats::form
                                         << QStringList{typed(WageStats::gross, "1000"),
                                                        typed(WageStats::federal, "150")}
                                         << WageStats::find
                                         << QStringList{WageStats::federalShare,        WageStats::stateShare,
                                                        WageStats::socialSecurityShare, WageStats::insuranceShare,
                                                        WageStats::otherShare,          WageStats::totalShare}
                                         << typed(WageStats::other, "10");
        QTest::newRow("actual pay") << HourlyPay::form
                                    << QStringList{typed(HourlyPay::grossWeeklyIncome, "800"),
                                                   typed(HourlyPay::hoursPerWeek, "40")}
                                    << HourlyPay::find << QStringList{HourlyPay::pay}
                                    << typed(HourlyPay::employer401k, "40");
        QTest::newRow("sales tax") << SalesTax::form
                                   << QStringList{typed(SalesTax::price, "19.99"), typed(SalesTax::rate, "6")}
                                   << SalesTax::find << QStringList{SalesTax::tax, SalesTax::total}
                                   << typed(SalesTax::rate, "7");
        // Emptying the price counts as an edit too.
        QTest::newRow("mark-down") << MarkDown::form
                                   << QStringList{typed(MarkDown::price, "80"), typed(MarkDown::percent, "25")}
                                   << MarkDown::find << QStringList{MarkDown::finalCost} << typed(MarkDown::price, "");
        QTest::newRow("auto costs") << AutoCosts::form << car << AutoCosts::find
                                    << QStringList{AutoCosts::costPerMile, AutoCosts::fuelCost, AutoCosts::actualCost}
                                    << typed(AutoCosts::upkeep, "700");
    }
    void editsClearResults()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, fields);
        QFETCH(QString, action);
        QFETCH(QStringList, results);
        QFETCH(QString, edit);
        Program p;
        QWidget* w = p.open(form);
        fill(w, fields);
        press(w, action);
        // All results must be filled first; otherwise the later check for blanks would pass with
        // nothing cleared.
        QVERIFY(!shown(w, results).contains(QString()));
        fill(w, {edit});
        // One empty text for each result.
        QCOMPARE(shown(w, results), QStringList(results.size(), QString()));
    }

    // A failed computation shows what it wrote before the failing step and nothing of earlier
    // inputs, and marks the box at fault until it is edited.
    void failuresClearAndMark_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("bad");  // "name=text"
        QTest::addColumn<QString>("mark"); // "name: reason", empty where no one box is at fault
        QTest::addColumn<QString>("fix");  // "name=text"
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("shownAfter");
        const QStringList loan{Loan::paymentCount, Loan::payment, Loan::totalDue, Loan::interest};
        const QStringList car{typed(AutoCosts::price, "25000"), typed(AutoCosts::tradeIn, "5000"),
                              typed(AutoCosts::miles, "12000"), typed(AutoCosts::upkeep, "600"),
                              typed(AutoCosts::years, "5"),     typed(AutoCosts::fuelPrice, "3"),
                              typed(AutoCosts::mpg, "25")};
        // The years still give 30 × 12 = 360 payments, written before the rate is read; payment,
        // total and interest stay blank.
        QTest::newRow("home loan, text rate")
            << HomeLoan::form << QStringList{typed(HomeLoan::years, "30"), typed(HomeLoan::principal, "100000")}
            << HomeLoan::find << typed(HomeLoan::rate, "abc") << "txtInterest: not a number"
            << typed(HomeLoan::rate, "8.0") << loan << QStringList{"360", "", "", ""};
        // The bad price fails before the payment count is written, so all four outputs are blank;
        // the mark names txtPrinciple, the box both loans share.
        QTest::newRow("auto loan, text cost")
            << AutoLoan::form << QStringList{typed(AutoLoan::years, "5"), typed(AutoLoan::price, "20000")}
            << AutoLoan::find << typed(AutoLoan::price, "car") << "txtPrinciple: not a number"
            << typed(AutoLoan::price, "20000") << loan << QStringList{"", "", "", ""};
        // A zero gross is refused with a reason naming the rule it breaks, and all six shares are
        // blank.
        QTest::newRow("wage statistics, no gross")
            << WageStats::form << QStringList{typed(WageStats::gross, "1000"), typed(WageStats::federal, "150")}
            << WageStats::find << typed(WageStats::gross, "0") << "Text1: the gross pay must be more than 0"
            << typed(WageStats::gross, "1000")
            << QStringList{WageStats::federalShare,   WageStats::stateShare, WageStats::socialSecurityShare,
                           WageStats::insuranceShare, WageStats::otherShare, WageStats::totalShare}
            << QStringList(6, QString());
        QTest::newRow("actual pay, no hours")
            << HourlyPay::form
            << QStringList{typed(HourlyPay::grossWeeklyIncome, "800"), typed(HourlyPay::hoursPerWeek, "40")}
            << HourlyPay::find << typed(HourlyPay::hoursPerWeek, "0") << "Text6: the hours per week must be more than 0"
            << typed(HourlyPay::hoursPerWeek, "40") << QStringList{HourlyPay::pay} << QStringList{""};
        QTest::newRow("auto costs, no mpg")
            << AutoCosts::form << car << AutoCosts::find << typed(AutoCosts::mpg, "0")
            << "Text7: the miles per gallon must be more than 0" << typed(AutoCosts::mpg, "25")
            << QStringList{AutoCosts::costPerMile, AutoCosts::fuelCost, AutoCosts::actualCost}
            << QStringList{"", "", ""};
        // 1.7E+308 is near the top of a double's range; it is refused with the too-big reason on
        // the price box, and tax and total are left blank.
        QTest::newRow("sales tax beyond a double")
            << SalesTax::form << QStringList{typed(SalesTax::price, "19.99"), typed(SalesTax::rate, "6")}
            << SalesTax::find << typed(SalesTax::price, "1.7E+308")
            << QString(SalesTax::price) + ": too big for this calculator" << typed(SalesTax::price, "19.99")
            << QStringList{SalesTax::tax, SalesTax::total} << QStringList{"", ""};
    }
    // Computes once with good inputs, twice with the bad entry, then once with the fix, checking
    // the shown results and the marks at each stage.
    void failuresClearAndMark()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, fields);
        QFETCH(QString, action);
        QFETCH(QString, bad);
        QFETCH(QString, mark);
        QFETCH(QString, fix);
        QFETCH(QStringList, results);
        QFETCH(QStringList, shownAfter);
        Program p;
        QWidget* w = p.open(form);
        fill(w, fields);
        press(w, action);
        const QStringList good = shown(w, results);
        // The good results must all be filled, so the last comparison proves the fix brings every
        // one of them back.
        QVERIFY(!good.contains(QString()));

        fill(w, {bad});
        press(w, action);
        // Results from the good run must be gone; only what the failing computation wrote before
        // it stopped remains.
        QCOMPARE(shown(w, results), shownAfter);
        // An empty mark column means no box may be marked at all.
        QCOMPARE(marked(w), mark.isEmpty() ? QStringList() : QStringList{mark});
        press(w, action); // the same inputs, the same answer
        QCOMPARE(shown(w, results), shownAfter);

        // Editing the box takes the mark away; good inputs compute again and leave no mark.
        fill(w, {fix});
        // The mark goes on the edit alone, before the action is pressed again.
        QCOMPARE(marked(w), QStringList());
        press(w, action);
        // The fixed inputs equal the first good ones, so the results must match those first texts.
        QCOMPARE(shown(w, results), good);
        QCOMPARE(marked(w), QStringList());
    }
};

// An entry is read as the box shows it, whole, or refused with a mark: in a window that reads
// whole entries, one that reads a leading number, the prime test (which reads all the digits),
// a conversion that runs as the user types, and a triangle solver.
class EntryRefusalTest : public QObject {
    Q_OBJECT
private slots:
    // Clears settings before every test function.
    void init() { clearSettings(); }

    // Each row names the box under test, other boxes to fill with plain values, the action, and
    // the output whose text shows whether the entry was read.
    void readAsShownOrRefused_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("others"); // "name=text"
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("result");
        QTest::newRow("home loan: whole entry") << HomeLoan::form << HomeLoan::rate
                                                << QStringList{typed(HomeLoan::years, "30"), typed(HomeLoan::principal, "100000")}
                                                << HomeLoan::find << HomeLoan::payment;
        QTest::newRow("sales tax: leading number") << SalesTax::form << SalesTax::price
                                                   << QStringList{typed(SalesTax::rate, "6")} << SalesTax::find
                                                   << SalesTax::total;
        QTest::newRow("fraction to decimal") << FractionToDecimal::form << FractionToDecimal::numerator
                                             << QStringList{typed(FractionToDecimal::denominator, "1")}
                                             << FractionToDecimal::find << FractionToDecimal::decimal;
        QTest::newRow("decimal to fraction") << DecimalToFraction::form << DecimalToFraction::decimal << QStringList{}
                                             << DecimalToFraction::find << DecimalToFraction::fraction;
        // The prime window has only its number box, so nothing else is filled.
        QTest::newRow("prime") << Prime::form << Prime::number << QStringList{} << Prime::find << Prime::verdict;
        QTest::newRow("feet to metres: live") << EnglishToMetric::form << EnglishToMetric::entry << QStringList{}
                                              << EnglishToMetric::feetToMeters << EnglishToMetric::result;
        QTest::newRow("right triangle") << RightTriangle::form << RightTriangle::horizontalLeg
                                        << QStringList{typed(RightTriangle::verticalLeg, "3")} << RightTriangle::find
                                        << RightTriangle::hypotenuse;
    }
    void readAsShownOrRefused()
    {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(QStringList, others);
        QFETCH(QString, action);
        QFETCH(QString, result);
        // 1023 zeros and a 7 make 1024 characters, the longest entry accepted; with "07" it is
        // 1025 and refused as too long.
        const QString zeros1023(1023, u'0');
        const QString tooLong = QStringLiteral("too long (1024 characters at most)");
        const QString tooBig = QStringLiteral("too big for this calculator");
        // One pass per locale: the reason shown for a wrong grouping, which cites that locale's
        // own separators, and entries grouped wrongly for it.
        struct Case {
            const char* locale;
            QString grouped; // the mark of a badly grouped entry
            QStringList badlyGrouped;
        };
        // In en_US "1,00,0003" has groups of the wrong size and "1.000.003" two decimal points; in
        // de_DE "1,000,003" has two decimal commas and "7.00.0" a group of two digits.
        const Case cases[] = {
            {"en_US", "grouped wrongly; write 1,234,567.89 or 1234567.89", {"1,00,0003", "1.000.003"}},
            {"de_DE", "grouped wrongly; write 1.234.567,89 or 1234567,89", {"1,000,003", "7.00.0"}},
        };
        for (const Case& c : cases) {
            // Each locale gets its own Program and window, so nothing entered in one pass reaches
            // the next.
            LocaleScope locale{QString(c.locale)};
            Program p;
            QWidget* w = p.open(form);
            QVERIFY(w);
            fill(w, others);
            auto* entry = get<QLineEdit>(w, box);
            // A box that holds fewer characters takes no longer text from the user either.
            auto fits = [&](const QString& text) { return text.size() <= entry->maxLength(); };
            // Pastes the text, clicks the action and returns the result's text; the box's mark is
            // read separately through fault.
            auto run = [&](const QString& text) {
                paste(entry, text);
                click(get<QWidget>(w, action));
                return testsupport::text(get<QWidget>(w, result));
            };
            // 7 is the reference answer; an empty one would make the later equality checks
            // meaningless.
            const QString seven = run("7");
            QVERIFY2(!seven.isEmpty(), c.locale);
            // What the box shows is what is read.
            for (const QString& same : {QString(10000, QChar(0x200F)) + "7", QString("\u200B7\u200D"),
                                        zeros1023 + "7"}) {
                // A box whose maxLength is under the text's length would cut a paste short, so
                // that text is not tried in it.
                if (!fits(same))
                    continue;
                // Right-to-left marks, a zero-width space and joiner, and leading zeros change
                // neither what the box shows nor the value, so each must give 7's result with no
                // mark.
                QCOMPARE(run(same), seven);
                QCOMPARE(fault(entry), QString());
            }
            // 1e400 and -1e999 lie beyond a double's range in either sign; 1023 zeros then "07"
            // exceed the length limit.
            QList<std::pair<QString, QString>> refused = {
                {"1e400", tooBig}, {"-1e999", tooBig}, {zeros1023 + "07", tooLong}};
            for (const QString& g : c.badlyGrouped)
                refused.append({g, c.grouped});
            for (const auto& [text, reason] : refused) {
                if (!fits(text))
                    continue;
                // A refused entry leaves the result blank and marks the box with exactly the
                // listed reason.
                QCOMPARE(run(text), QString());
                QCOMPARE(fault(entry), reason);
            }
        }
    }
};

NUMBRELLA_TEST(FinanceEntryTest)
NUMBRELLA_TEST(EntryRefusalTest)
#include "entries_test.moc"

using namespace calc;
