// Decimal to Fraction and Fractions to Decimal, driven as a user does.
#include "core/number_text.h"
#include "numbers_support.h"
#include "support/harness.h"
#include "numbers/forms.h"
#include "support/testmain.h"

#include <QPushButton>

#include <QLocale>

#include <memory>

using namespace testsupport;
using numbertests::fault;
using numbertests::LocaleScope;

using numbertests::money;

// As in the arithmetic tests, one Program is shared by every test function here. Each test
// therefore opens its form and either clears it or computes a known value first.
class ConvertersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> p;

private slots:
    void initTestCase()
    {
        clearSettings();
        p = std::make_unique<Program>();
    }
    void cleanupTestCase() { p.reset(); }
    // Each test function ends by setting the default locale back to en_US, so the next one reads
    // and writes numbers in that notation.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each row starts from the result of 0.75. Up to three decimals typed give the exact
    // fraction, more the simplest one that shows as the digits typed; an entry that is not a
    // number shows no fraction and is marked.
    void decimalToFractionCases_data()
    {
        // fault is the message expected on the entry after Find; an empty value means no mark.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("fraction");
        QTest::addColumn<QString>("fault");
        // 0.75 = 75/100 = 3/4.
        QTest::newRow("0.75") << "en_US" << "0.75" << " 3/4" << "";
        QTest::newRow("2.5") << "en_US" << "2.5" << "2 1/2" << "";
        // -0.5 keeps its sign on a zero whole part, the same notation the arithmetic form uses.
        QTest::newRow("-0.5") << "en_US" << "-0.5" << "-0 1/2" << "";
        // A missing leading zero is accepted.
        QTest::newRow(".125") << "en_US" << ".125" << " 1/8" << "";
        QTest::newRow("0.125") << "en_US" << "0.125" << " 1/8" << "";
        QTest::newRow("0.375") << "en_US" << "0.375" << " 3/8" << "";
        QTest::newRow("10.25") << "en_US" << "10.25" << "10 1/4" << "";
        // 1/3 = 0.33333..., which shows as 0.3333 at four decimals, so it is chosen over
        // 3333/10000.
        QTest::newRow("0.3333") << "en_US" << "0.3333" << " 1/3" << "";
        QTest::newRow("0.16666") << "en_US" << "0.16666" << " 1/6" << "";
        // The trailing zero makes a fourth decimal, yet the result is still 1/8, since 0.125 is
        // exact.
        QTest::newRow("0.1250 has four digits") << "en_US" << "0.1250" << " 1/8" << "";
        QTest::newRow("0.0625") << "en_US" << "0.0625" << " 1/16" << "";
        // 1/7 = 0.1428571..., whose first six decimals are the digits typed.
        QTest::newRow("0.142857") << "en_US" << "0.142857" << " 1/7" << "";
        // 2/3 = 0.66666... rounds up to 0.6667 at four decimals.
        QTest::newRow("0.6667 rounded") << "en_US" << "0.6667" << " 2/3" << "";
        // 33 1/3 = 33.33333..., matching the four decimals typed.
        QTest::newRow("33.3333") << "en_US" << "33.3333" << "33 1/3" << "";
        // 0.1234 = 1234/10000 = 617/5000, and no simpler fraction shows as those four decimals, so
        // the exact one is kept.
        QTest::newRow("0.1234 has no simpler fraction") << "en_US" << "0.1234" << " 617/5000" << "";
        QTest::newRow("3") << "en_US" << "3" << "3" << "";
        QTest::newRow("0.25") << "en_US" << "0.25" << " 1/4" << "";
        // A blank before the digits does not stop the entry from being read.
        QTest::newRow("a blank is not a digit") << "en_US" << " 0.25" << " 1/4" << "";
        // Grouping is accepted in the entry: 1,000.5 = 1000 1/2, and the whole part of the
        // fraction is shown ungrouped.
        QTest::newRow("grouped 1,000.5") << "en_US" << "1,000.5" << "1000 1/2" << "";
        QTest::newRow("pasted $1,580.17") << "en_US" << money("en_US", 1580.17) << "1580 17/100" << "";
        // An empty entry counts as not a number.
        QTest::newRow("empty") << "en_US" << "" << "" << "not a number";
        // Fraction notation is not accepted as a decimal.
        QTest::newRow("1/3") << "en_US" << "1/3" << "" << "not a number";
        // In en_US a comma followed by a single digit is not valid grouping, and the message gives
        // both accepted forms in this locale's notation.
        QTest::newRow("2,5 is not grouped") << "en_US" << "2,5" << ""
                                            << "grouped wrongly; write 1,234,567.89 or 1234567.89";
        // The de_DE rows use the decimal comma and give the same fractions as the matching en_US
        // rows.
        QTest::newRow("de 0,75") << "de_DE" << "0,75" << " 3/4" << "";
        QTest::newRow("de 2,5") << "de_DE" << "2,5" << "2 1/2" << "";
        QTest::newRow("de 0,375") << "de_DE" << "0,375" << " 3/8" << "";
        QTest::newRow("de 10,25") << "de_DE" << "10,25" << "10 1/4" << "";
        QTest::newRow("de 0,3333") << "de_DE" << "0,3333" << " 1/3" << "";
        // Even in de_DE, a point followed by two digits is read as a decimal point.
        QTest::newRow("de 10.25 with a point") << "de_DE" << "10.25" << "10 1/4" << "";
        QTest::newRow("de 0.3333 with a point") << "de_DE" << "0.3333" << " 1/3" << "";
        // Three digits after the point still give 3/8 here, not 375.
        QTest::newRow("de 0.375 is no grouping") << "de_DE" << "0.375" << " 3/8" << "";
        QTest::newRow("de 0.0625 with a point") << "de_DE" << "0.0625" << " 1/16" << "";
        // With two points the entry is treated as grouped, and it is rejected with the message in
        // de_DE notation.
        QTest::newRow("de 0.375.000") << "de_DE" << "0.375.000" << ""
                                      << "grouped wrongly; write 1.234.567,89 or 1234567,89";
        // 1.000,5 = 1000 1/2, using de_DE grouping and the decimal comma together.
        QTest::newRow("de grouped 1.000,5") << "de_DE" << "1.000,5" << "1000 1/2" << "";
        QTest::newRow("de pasted money") << "de_DE" << money("de_DE", 1580.17) << "1580 17/100" << "";
        QTest::newRow("fr 0,375") << "fr_FR" << "0,375" << " 3/8" << "";
        QTest::newRow("ar 0.375 in its digits") << "ar_EG" << QString::fromUtf8("\u0660\u066B\u0663\u0667\u0665")
                                                << " 3/8" << "";
    }
    void decimalToFractionCases()
    {
        QFETCH(QString, locale);
        QFETCH(QString, entry);
        QFETCH(QString, fraction);
        QFETCH(QString, fault);
        // The form is opened through its menu item in every row, so the menu is checked as well.
        QWidget* w = p->choose(DecimalToFraction::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(DecimalToFraction::form));
        // The starting 0.75 is typed before the locale scope exists, so it is read in the en_US
        // default that cleanup restores.
        type(get<QLineEdit>(w, DecimalToFraction::decimal), "0.75");
        click(get<QPushButton>(w, DecimalToFraction::find));
        QCOMPARE(text(get<QLabel>(w, DecimalToFraction::fraction)), QString(" 3/4"));

        // From here until the function returns, the row's locale applies to the entry and to Find.
        // An empty expected fraction then proves that the failure cleared " 3/4".
        LocaleScope scope{locale};
        numbertests::typeOrPaste(get<QLineEdit>(w, DecimalToFraction::decimal), entry);
        click(get<QPushButton>(w, DecimalToFraction::find));
        QCOMPARE(text(get<QLabel>(w, DecimalToFraction::fraction)), fraction);
        // The fault is compared even when it is empty, so a good entry must leave no mark.
        QCOMPARE(numbertests::fault(get<QLineEdit>(w, DecimalToFraction::decimal)), fault);
    }

    // A failed Find leaves no fraction of the entry before it, even when the entry was put
    // there by the program rather than typed; a user edit clears the fraction at once.
    void decimalFailureAndEditClearTheFraction()
    {
        QWidget* w = p->open(DecimalToFraction::form);
        auto* entry = get<QLineEdit>(w, DecimalToFraction::decimal);
        type(entry, "0.375");
        click(get<QPushButton>(w, DecimalToFraction::find));
        QCOMPARE(text(get<QLabel>(w, DecimalToFraction::fraction)), QString(" 3/8"));
        // setText changes the entry the way the program does, not the way a user types. Find must
        // still clear the earlier 3/8.
        entry->setText(QStringLiteral("x"));
        click(get<QPushButton>(w, DecimalToFraction::find));
        QCOMPARE(text(get<QLabel>(w, DecimalToFraction::fraction)), QString());
        QCOMPARE(fault(entry), QString("not a number"));

        // Typing a new value removes the mark at once, before Find is clicked.
        type(entry, "2.5");
        QCOMPARE(fault(entry), QString());
        click(get<QPushButton>(w, DecimalToFraction::find));
        QCOMPARE(text(get<QLabel>(w, DecimalToFraction::fraction)), QString("2 1/2"));
        // One Backspace is a user edit, and the fraction disappears without any Find.
        QTest::keyClick(entry, Qt::Key_Backspace);
        QCOMPARE(text(get<QLabel>(w, DecimalToFraction::fraction)), QString());
    }

    void decimalEntryIsLimitedAndCleared()
    {
        QWidget* w = p->open(DecimalToFraction::form);
        auto* entry = get<QLineEdit>(w, DecimalToFraction::decimal);
        // The entry keeps only its first eleven characters, 0.123456789.
        type(entry, "0.123456789012345");
        QCOMPARE(entry->text(), QString("0.123456789"));
        click(get<QPushButton>(w, DecimalToFraction::find));
        // 123456789 is odd and not a multiple of 5, so it shares no factor with 10^9 and the
        // nine-decimal fraction stays unreduced.
        QCOMPARE(text(get<QLabel>(w, DecimalToFraction::fraction)), QString(" 123456789/1000000000"));
        // Clear empties both the entry and the result.
        click(get<QPushButton>(w, DecimalToFraction::clear));
        QCOMPARE(entry->text(), QString());
        QCOMPARE(text(get<QLabel>(w, DecimalToFraction::fraction)), QString());
    }

    // Each row starts from 1 over 4. A denominator that reads as 0 shows no decimal and is
    // marked.
    void fractionToDecimal_data()
    {
        // decimal is expected with six decimals in the row's locale; fault is the message expected
        // on the denominator box.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("fault");
        // 1/3 shown to six decimals.
        QTest::newRow("1 over 3") << "en_US" << "1" << "3" << "0.333333" << "";
        // 22/7 = 3.1428571..., shown as 3.142857.
        QTest::newRow("22 over 7") << "en_US" << "22" << "7" << "3.142857" << "";
        // 10000/3 = 3333.333333..., and the result carries the en_US group separator.
        QTest::newRow("10000 over 3 grouped") << "en_US" << "10000" << "3" << "3,333.333333" << "";
        QTest::newRow("negative") << "en_US" << "-1" << "8" << "-0.125000" << "";
        // Both an empty and a non-numeric numerator read as 0, giving 0/5 = 0.000000 with no
        // fault.
        QTest::newRow("empty numerator") << "en_US" << "" << "5" << "0.000000" << "";
        QTest::newRow("non-numeric numerator") << "en_US" << "abc" << "5" << "0.000000" << "";
        // A zero or empty denominator is a fault, even when the numerator is also 0.
        QTest::newRow("1 over 0") << "en_US" << "1" << "0" << "" << "the denominator must not be 0";
        QTest::newRow("1 over empty") << "en_US" << "1" << "" << "" << "the denominator must not be 0";
        QTest::newRow("0 over 0") << "en_US" << "0" << "0" << "" << "the denominator must not be 0";
        QTest::newRow("grouped 1,000 over 8") << "en_US" << "1,000" << "8" << "125.000000" << "";
        // The result is grouped here, whereas the arithmetic form shows the same amount ungrouped.
        QTest::newRow("pasted money over 1") << "en_US" << money("en_US", 1580.17) << "1"
                                             << "1,580.170000" << "";
        QTest::newRow("de grouped 1.000 over 8") << "de_DE" << "1.000" << "8" << "125,000000" << "";
        // 12,5 / 2 = 6,25, shown with six decimals after the comma.
        QTest::newRow("de 12,5 over 2") << "de_DE" << "12,5" << "2" << "6,250000" << "";
        QTest::newRow("de pasted money over 1") << "de_DE" << money("de_DE", 1580.17) << "1"
                                                << "1.580,170000" << "";
        // de_CH groups with an apostrophe and shows the result with a decimal point.
        QTest::newRow("de_CH 1'000 over 8") << "de_CH" << "1'000" << "8" << "125.000000" << "";
    }
    void fractionToDecimal()
    {
        QFETCH(QString, locale);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, decimal);
        QFETCH(QString, fault);
        QWidget* w = p->choose(FractionToDecimal::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(FractionToDecimal::form));
        // Every row first computes 1/4 = 0.250000 in the default locale, so a failing row's empty
        // decimal proves that the old result was cleared.
        type(get<QLineEdit>(w, FractionToDecimal::numerator), "1");
        type(get<QLineEdit>(w, FractionToDecimal::denominator), "4");
        click(get<QPushButton>(w, FractionToDecimal::find));
        QCOMPARE(text(get<QLabel>(w, FractionToDecimal::decimal)), QString("0.250000"));

        LocaleScope scope{locale};
        // Only the numerator goes through typeOrPaste, the same helper the arithmetic rows use;
        // the denominator is always typed.
        numbertests::typeOrPaste(get<QLineEdit>(w, FractionToDecimal::numerator), numerator);
        type(get<QLineEdit>(w, FractionToDecimal::denominator), denominator);
        click(get<QPushButton>(w, FractionToDecimal::find));
        QCOMPARE(text(get<QLabel>(w, FractionToDecimal::decimal)), decimal);
        // Only the denominator's mark is checked, since that is the box the zero rule concerns.
        QCOMPARE(numbertests::fault(get<QLineEdit>(w, FractionToDecimal::denominator)), fault);
    }

    // A failed Find leaves no decimal of the numbers before it, even when they were put there
    // by the program; a user edit of either box clears the decimal at once.
    void fractionFailureAndEditClearTheDecimal()
    {
        QWidget* w = p->open(FractionToDecimal::form);
        auto* numerator = get<QLineEdit>(w, FractionToDecimal::numerator);
        auto* denominator = get<QLineEdit>(w, FractionToDecimal::denominator);
        type(numerator, "3");
        type(denominator, "8");
        click(get<QPushButton>(w, FractionToDecimal::find));
        QCOMPARE(text(get<QLabel>(w, FractionToDecimal::decimal)), QString("0.375000"));
        // setText changes the box the way the program does, not as a typed edit. Find with 3/0
        // must still remove 0.375000 and mark the denominator.
        denominator->setText(QStringLiteral("0"));
        click(get<QPushButton>(w, FractionToDecimal::find));
        QCOMPARE(text(get<QLabel>(w, FractionToDecimal::decimal)), QString());
        QCOMPARE(fault(denominator), QString("the denominator must not be 0"));

        // 3/4 = 0.750000, and the good Find removes the mark on the denominator.
        type(denominator, "4");
        click(get<QPushButton>(w, FractionToDecimal::find));
        QCOMPARE(text(get<QLabel>(w, FractionToDecimal::decimal)), QString("0.750000"));
        QCOMPARE(fault(denominator), QString());
        // Editing the numerator alone blanks the decimal at once.
        type(numerator, "5");
        QCOMPARE(text(get<QLabel>(w, FractionToDecimal::decimal)), QString());
        // Find computes 5/4 again; the denominator edit that follows must blank the result too, so
        // the rule holds for either box.
        click(get<QPushButton>(w, FractionToDecimal::find));
        type(denominator, "3");
        QCOMPARE(text(get<QLabel>(w, FractionToDecimal::decimal)), QString());
    }

    void fractionToDecimalClearAndEnter()
    {
        QWidget* w = p->open(FractionToDecimal::form);
        type(get<QLineEdit>(w, FractionToDecimal::numerator), "3");
        type(get<QLineEdit>(w, FractionToDecimal::denominator), "8");
        // Return in the denominator box computes the same as Find: 3/8 = 0.375000.
        QTest::keyClick(get<QLineEdit>(w, FractionToDecimal::denominator), Qt::Key_Return);
        QCOMPARE(text(get<QLabel>(w, FractionToDecimal::decimal)), QString("0.375000"));
        // Clear empties both boxes and the decimal.
        click(get<QPushButton>(w, FractionToDecimal::clear));
        QCOMPARE(text(get<QLineEdit>(w, FractionToDecimal::numerator)), QString());
        QCOMPARE(text(get<QLineEdit>(w, FractionToDecimal::denominator)), QString());
        QCOMPARE(text(get<QLabel>(w, FractionToDecimal::decimal)), QString());
    }
};

// ConvertersTest declares Q_OBJECT inside this .cpp, so the moc output included next supplies its
// meta-object code.
NUMBRELLA_TEST(ConvertersTest)
#include "converters_test.moc"

using namespace calc;
