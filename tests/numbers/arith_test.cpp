// Fraction Arithmetic: choosing an operation computes the decimal and the fraction.
#include "numbers_support.h"
#include "support/harness.h"
#include "numbers/forms.h"
#include "support/testmain.h"

#include <QPushButton>

#include <QRadioButton>

#include <memory>

using namespace testsupport;
using numbertests::fault;
using numbertests::LocaleScope;

namespace {
// Fills the four fraction boxes in the order FractionArithmetic::boxes lists them, one value each
// through numbertests::typeOrPaste. QStringList::value returns an empty string for an index past
// the end, so a list shorter than four leaves the remaining boxes empty instead of failing.
void enter(QWidget* w, const QStringList& boxes)
{
    for (int i = 0; i < 4; ++i)
        numbertests::typeOrPaste(get<QLineEdit>(w, FractionArithmetic::boxes[i]), boxes.value(i));
}
} // namespace

// One Program serves every test function in this class. It is built in initTestCase and destroyed
// in cleanupTestCase, so a form used by one test keeps its boxes, results and chosen option for
// the next. Each test below therefore starts by clicking Clear or by entering a known sum before
// it checks anything.
class ArithTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> p;

private slots:
    void initTestCase()
    {
        // Settings are cleared before the Program is constructed, so whatever clearSettings resets
        // is already in place when the shared program starts.
        clearSettings();
        p = std::make_unique<Program>();
    }
    // Releasing the program here ends its lifetime after the last test function, while the test
    // runner is still active.
    void cleanupTestCase() { p.reset(); }

    // Each row starts from 1/2 + 1/4, typed while Add is chosen, then chooses the operation.
    // A failed operation shows no results and marks the box at fault.
    void operations_data()
    {
        // boxes holds the four entries in box order; option is the object name of the radio button
        // to click.
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("fraction");
        // An empty faultBox means no box may carry a fault message after the click.
        QTest::addColumn<QString>("faultBox");
        // Shared by the first four rows, so they differ only in the operation chosen.
        const QStringList half_quarter{"1", "2", "1", "4"};
        // 1/2 + 1/4 = 2/4 + 1/4 = 3/4 = 0.75. A zero whole part is left blank, which is why the
        // fraction text begins with a space.
        QTest::newRow("1/2 + 1/4") << half_quarter << FractionArithmetic::add << "0.75"
                                   << " 3/4"
                                   << "";
        QTest::newRow("1/2 - 1/4") << half_quarter << FractionArithmetic::subtract << "0.25"
                                   << " 1/4"
                                   << "";
        // 1/2 x 1/4 = 1/8 = 0.125; the expected decimal carries four decimals, unlike the sum
        // above.
        QTest::newRow("1/2 x 1/4 exact") << half_quarter << FractionArithmetic::multiply << "0.1250"
                                         << " 1/8"
                                         << "";
        // 1/2 / 1/4 = 1/2 x 4/1 = 4/2 = 2; a whole result shows with neither a fraction part nor a
        // leading space.
        QTest::newRow("1/2 / 1/4") << half_quarter << FractionArithmetic::divide << "2"
                                   << "2"
                                   << "";
        // 1/3 + 1/3 = 2/3, with the decimal rounded at the fifteenth significant digit.
        QTest::newRow("1/3 + 1/3") << QStringList{"1", "3", "1", "3"} << FractionArithmetic::add << "0.666666666666667"
                                   << " 2/3"
                                   << "";
        // 2/3 - 1/3 = 1/3, yet this row expects only four decimals for the repeating value.
        QTest::newRow("2/3 - 1/3") << QStringList{"2", "3", "1", "3"} << FractionArithmetic::subtract << "0.3333"
                                   << " 1/3"
                                   << "";
        // Over the common denominator 12: 1/4 + 1/3 = 3/12 + 4/12 = 7/12 = 0.58333...
        QTest::newRow("1/4 + 1/3 exact") << QStringList{"1", "4", "1", "3"} << FractionArithmetic::add
                                         << "0.583333333333333"
                                         << " 7/12"
                                         << "";
        // 1/2 / 3/4 = 1/2 x 4/3 = 4/6, reduced to 2/3.
        QTest::newRow("1/2 / 3/4 exact") << QStringList{"1", "2", "3", "4"} << FractionArithmetic::divide << "0.6667"
                                         << " 2/3"
                                         << "";
        // 100/3 is 33 remainder 1, so the whole part 33 comes before 1/3.
        QTest::newRow("100/3 x 1/1") << QStringList{"100", "3", "1", "1"} << FractionArithmetic::multiply << "33.3333"
                                     << "33 1/3"
                                     << "";
        // 7/8 + 1/8 = 8/8 = 1, shown as a plain whole number.
        QTest::newRow("7/8 + 1/8") << QStringList{"7", "8", "1", "8"} << FractionArithmetic::add << "1"
                                   << "1"
                                   << "";
        // 1/4 - 3/4 = -2/4 = -1/2; the whole part is 0, but the minus sign is kept in front of it.
        QTest::newRow("negative below 1 keeps -0")
            << QStringList{"1", "4", "3", "4"} << FractionArithmetic::subtract << "-0.5"
            << "-0 1/2"
            << "";
        // A minus sign in a denominator carries to the result: 5/-4 + 0/1 = -5/4 = -1 1/4.
        QTest::newRow("negative denominator") << QStringList{"5", "-4", "0", "1"} << FractionArithmetic::add << "-1.25"
                                              << "-1 1/4"
                                              << "";
        // 1000000/3 = 333333 1/3. The decimal uses the en_US group separator, but the whole part
        // of the fraction does not.
        QTest::newRow("grouped decimal") << QStringList{"1000000", "3", "1", "1"} << FractionArithmetic::multiply
                                         << "333,333.3333"
                                         << "333333 1/3"
                                         << "";
        // An empty numerator reads as 0, so 0/3 x 1/2 = 0 with no fault. An empty denominator in
        // the rows at the end is a fault instead.
        QTest::newRow("empty numerator is 0") << QStringList{"", "3", "1", "2"} << FractionArithmetic::multiply << "0"
                                              << "0"
                                              << "";
        // A box that is not a whole number: the fraction comes from the decimal as shown, the
        // simplest that shows as its digits once it has four decimals.
        QTest::newRow("0.5/1 x 1/4 from the decimal")
            << QStringList{"0.5", "1", "1", "4"} << FractionArithmetic::multiply << "0.1250"
            << " 1/8"
            << "";
        // 0.5 x 3/8 = 0.1875, which is exactly 3/16.
        QTest::newRow("0.5/1 x 3/8 from the decimal")
            << QStringList{"0.5", "1", "3", "8"} << FractionArithmetic::multiply << "0.1875"
            << " 3/16"
            << "";
        // 0.5 / 0.75 = 0.6667 to four decimals, and 2/3 shows as those digits.
        QTest::newRow("0.5/1 / 0.75/1 from the decimal")
            << QStringList{"0.5", "1", "0.75", "1"} << FractionArithmetic::divide << "0.6667"
            << " 2/3"
            << "";
        // 1.5 + 0 = 1.5 = 1 1/2.
        QTest::newRow("1.5/1 + 0/1 from the decimal")
            << QStringList{"1.5", "1", "0", "1"} << FractionArithmetic::add << "1.5"
            << "1 1/2"
            << "";
        // 10.25 + 0 = 10.25, and 0.25 is exactly a quarter, giving 10 1/4.
        QTest::newRow("10.25/1 + 0/1 from the decimal")
            << QStringList{"10.25", "1", "0", "1"} << FractionArithmetic::add << "10.25"
            << "10 1/4"
            << "";
        // Division by zero: no results, the box that reads as 0 marked.
        QTest::newRow("1/3 / 0/1") << QStringList{"1", "3", "0", "1"} << FractionArithmetic::divide << ""
                                   << "" << FractionArithmetic::secondNumerator;
        // An empty first denominator is marked like a zero one, with the denominator message.
        QTest::newRow("1/empty + 1/2") << QStringList{"1", "", "1", "2"} << FractionArithmetic::add << ""
                                       << "" << FractionArithmetic::firstDenominator;
        // The same rule holds for the second denominator under multiply, where no division by the
        // second fraction takes place.
        QTest::newRow("1/2 x 1/empty") << QStringList{"1", "2", "1", ""} << FractionArithmetic::multiply << ""
                                       << "" << FractionArithmetic::secondDenominator;
        // A literal 0 denominator fails subtraction too, not only division.
        QTest::newRow("1/2 - 1/0") << QStringList{"1", "2", "1", "0"} << FractionArithmetic::subtract << ""
                                   << "" << FractionArithmetic::secondDenominator;
    }
    void operations()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, option);
        QFETCH(QString, decimal);
        QFETCH(QString, fraction);
        QFETCH(QString, faultBox);
        // The form is reached through its menu item, so every row also checks that the menu opens
        // this form.
        QWidget* w = p->choose(FractionArithmetic::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(FractionArithmetic::form));
        // Every row first shows 0.75 and 3/4 for 1/2 + 1/4 with Add chosen. A failing row's empty
        // expected texts then prove that the failure cleared these results rather than leaving
        // them in place.
        enter(w, {"1", "2", "1", "4"});
        click(get<QRadioButton>(w, FractionArithmetic::add));
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::decimal)), QString("0.75"));
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::fraction)), QString(" 3/4"));

        // The row's boxes are entered while Add is still chosen, so for Add rows the next click
        // chooses the already checked button again.
        enter(w, boxes);
        click(get<QRadioButton>(w, option));
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::decimal)), decimal);
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::fraction)), fraction);
        // All four boxes are checked, not only faultBox. The expected text is empty for the
        // unmarked boxes, the division message for secondNumerator, and the denominator message
        // for any other marked box. i runs from 1, so boxes[i - 1] covers the four entries.
        for (int i = 1; i <= 4; ++i) {
            const QString box = FractionArithmetic::boxes[i - 1];
            QCOMPARE(fault(get<QLineEdit>(w, box)),
                     box != faultBox ? QString()
                         : box == QLatin1String(FractionArithmetic::secondNumerator)
                         ? QString("the second fraction must not be 0 to divide by it")
                         : QString("the denominator must not be 0"));
        }
    }

    // Choosing another operation that fails clears what the one before showed, with no edit
    // between them; the next good choice unmarks the box.
    void failedOperationClearsTheResults()
    {
        // Clear comes first because the shared program may still hold the last row of operations.
        QWidget* w = p->open(FractionArithmetic::form);
        click(get<QPushButton>(w, FractionArithmetic::clear));
        enter(w, {"1", "3", "0", "1"});
        click(get<QRadioButton>(w, FractionArithmetic::add));
        // 1/3 + 0/1 = 1/3, shown to fifteen significant digits.
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::decimal)), QString("0.333333333333333"));
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::fraction)), QString(" 1/3"));
        // Switching to divide with the same boxes divides by 0/1, so the sum's results must vanish
        // without any edit in between.
        click(get<QRadioButton>(w, FractionArithmetic::divide));
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::decimal)), QString());
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::fraction)), QString());
        QCOMPARE(fault(get<QLineEdit>(w, FractionArithmetic::secondNumerator)),
                 QString("the second fraction must not be 0 to divide by it"));
        click(get<QRadioButton>(w, FractionArithmetic::multiply));
        // 1/3 x 0/1 = 0, and this good result also removes the mark on the second numerator.
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::decimal)), QString("0"));
        QCOMPARE(fault(get<QLineEdit>(w, FractionArithmetic::secondNumerator)), QString());
    }

    // Grouped numbers and pasted money read as the locale writes them.
    void operationsReadTheLocale_data()
    {
        // Each row runs under its own locale, named in the form en_US.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("fraction");
        // Both money strings come from numbertests::money for the same amount, so the two pasted
        // rows expect 1580.17 in their own locale's notation.
        const QString enMoney = numbertests::money("en_US", 1580.17);
        const QString deMoney = numbertests::money("de_DE", 1580.17);
        // The comma is the en_US group separator, so 1,000 / 8 = 125.
        QTest::newRow("en 1,000/8") << "en_US" << QStringList{"1,000", "8", "0", "1"} << FractionArithmetic::add
                                    << "125"
                                    << "125";
        // 0.17 = 17/100, already in lowest terms; here the decimal is shown without grouping.
        QTest::newRow("en pasted money") << "en_US" << QStringList{enMoney, "1", "0", "1"} << FractionArithmetic::add
                                         << "1580.17"
                                         << "1580 17/100";
        // In de_DE the point groups thousands, so 1.000 is one thousand and 1000 / 8 = 125.
        QTest::newRow("de 1.000/8") << "de_DE" << QStringList{"1.000", "8", "0", "1"} << FractionArithmetic::add
                                    << "125"
                                    << "125";
        // The same amount shows with the German decimal comma.
        QTest::newRow("de pasted money") << "de_DE" << QStringList{deMoney, "1", "0", "1"} << FractionArithmetic::add
                                         << "1580,17"
                                         << "1580 17/100";
        // 0,5 x 1/4 = 0,125 = 1/8, printed with four decimals after a comma.
        QTest::newRow("de 0,5/1 x 1/4") << "de_DE" << QStringList{"0,5", "1", "1", "4"} << FractionArithmetic::multiply
                                        << "0,1250"
                                        << " 1/8";
        // The expected 3/8 shows that the point after a zero is read as a decimal point, not as a
        // group separator that would make the value 375.
        QTest::newRow("de 0.375/1 x 1/1: no grouping")
            << "de_DE" << QStringList{"0.375", "1", "1", "1"} << FractionArithmetic::multiply << "0,3750"
            << " 3/8";
        QTest::newRow("de 0,5/1 / 0,75/1")
            << "de_DE" << QStringList{"0,5", "1", "0,75", "1"} << FractionArithmetic::divide << "0,6667"
            << " 2/3";
        // hi_IN groups by two after the last three digits, so 1,00,000 is 100000; 100000/3 = 33333
        // 1/3, and the decimal comes out ungrouped.
        QTest::newRow("hi 1,00,000/3") << "hi_IN" << QStringList{"1,00,000", "3", "0", "1"} << FractionArithmetic::add
                                       << "33333.3333333333"
                                       << "33333 1/3";
    }
    void operationsReadTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, boxes);
        QFETCH(QString, option);
        QFETCH(QString, decimal);
        QFETCH(QString, fraction);
        // The scope object is built before the form is opened and lasts until the function
        // returns, so the row's locale covers both the entries and the displayed results.
        LocaleScope scope{locale};
        QWidget* w = p->open(FractionArithmetic::form);
        // Clear first, so nothing from an earlier test remains in the boxes or the results.
        click(get<QPushButton>(w, FractionArithmetic::clear));
        enter(w, boxes);
        click(get<QRadioButton>(w, option));
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::decimal)), decimal);
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::fraction)), fraction);
    }

    // Typing computes again with the operation chosen (a fraction that cannot be computed shows
    // no results); before any operation is chosen typing computes nothing. Clear resets the
    // options.
    void typingComputesAgainAndClearResetsTheOptions()
    {
        QWidget* w = p->open(FractionArithmetic::form);
        const QStringList names{FractionArithmetic::add, FractionArithmetic::subtract, FractionArithmetic::multiply,
                                FractionArithmetic::divide};
        // After Clear none of the four options is checked, and the noOperation button is present
        // but not visible.
        click(get<QPushButton>(w, FractionArithmetic::clear));
        for (const QString& n : names)
            QVERIFY2(!get<QRadioButton>(w, n)->isChecked(), qPrintable(n));
        QVERIFY(!get<QRadioButton>(w, FractionArithmetic::noOperation)->isVisible());

        // With no option chosen, entering 1/2 and 1/3 leaves both results empty.
        enter(w, {"1", "2", "1", "3"});
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::decimal)), QString());
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::fraction)), QString());
        // 1/2 + 1/3 = 3/6 + 2/6 = 5/6.
        click(get<QRadioButton>(w, FractionArithmetic::add));
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::fraction)), QString(" 5/6"));
        // The edit alone recomputes with Add: 1/2 + 2/3 = 3/6 + 4/6 = 7/6 = 1 1/6 = 1.1666...
        type(get<QLineEdit>(w, FractionArithmetic::secondNumerator), "2");
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::decimal)), QString("1.16666666666667"));
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::fraction)), QString("1 1/6"));
        click(get<QRadioButton>(w, FractionArithmetic::add)); // choosing it again computes again
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::fraction)), QString("1 1/6"));
        // An empty second denominator cannot be computed, so both results go blank while Add stays
        // chosen.
        type(get<QLineEdit>(w, FractionArithmetic::secondDenominator), "");
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::decimal)), QString());
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::fraction)), QString());
        // Putting 6 back gives 1/2 + 2/6 = 3/6 + 2/6 = 5/6 without clicking Add again.
        type(get<QLineEdit>(w, FractionArithmetic::secondDenominator), "6");
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::fraction)), QString(" 5/6"));

        // Clear empties the four boxes and both results, and unchecks every option.
        click(get<QPushButton>(w, FractionArithmetic::clear));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(text(get<QLineEdit>(w, FractionArithmetic::boxes[i - 1])), QString());
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::decimal)), QString());
        QCOMPARE(text(get<QLabel>(w, FractionArithmetic::fraction)), QString());
        for (const QString& n : names)
            QVERIFY2(!get<QRadioButton>(w, n)->isChecked(), qPrintable(n));
    }
};

// ArithTest declares Q_OBJECT inside a .cpp file, so the moc output included after this line is
// what compiles its meta-object code.
NUMBRELLA_TEST(ArithTest)
#include "arith_test.moc"
