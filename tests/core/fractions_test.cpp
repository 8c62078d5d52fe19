// The fraction library as a table: a value and the count of decimals typed in, fraction text
// out; and a typed decimal in, through the decimals it has, fraction text out.
#include "core/number_text.h"
#include "core/fractions.h"
#include "support/testmain.h"

#include <QLocale>

using calc::decimalToFraction;

class FractionsTest : public QObject {
    Q_OBJECT
private slots:
    // Restores the en_US default after each test, so a locale set by one row does not leak into
    // the next.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A value and the count of decimals typed in, the fraction text out.
    void decimalToFractionCases_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");

        // Up to three decimals: exact.
        QTest::newRow("0.75") << "en_US" << 0.75 << 2 << " 3/4";
        QTest::newRow("2.5") << "en_US" << 2.5 << 1 << "2 1/2";
        QTest::newRow("0.05") << "en_US" << 0.05 << 2 << " 1/20";
        QTest::newRow("0.125") << "en_US" << 0.125 << 3 << " 1/8";
        QTest::newRow("0.375") << "en_US" << 0.375 << 3 << " 3/8";
        // With up to three decimals the fraction is exact: 333/1000 is not simplified to 1/3.
        QTest::newRow("0.333 is no third") << "en_US" << 0.333 << 3 << " 333/1000";
        // -1/2 keeps its sign on a zero whole part as "-0".
        QTest::newRow("-0.5 keeps -0") << "en_US" << -0.5 << 1 << "-0 1/2";
        QTest::newRow("-1.25") << "en_US" << -1.25 << 2 << "-1 1/4";
        // A count below the digits shown still yields the exact 3/4.
        QTest::newRow("count below the digits shown") << "en_US" << 0.75 << -3 << " 3/4";
        // From four decimals: the simplest fraction that shows as the digits, rounded or cut off.
        QTest::newRow("0.0625") << "en_US" << 0.0625 << 4 << " 1/16";
        // 1/3 = 0.33333 cut to four decimals gives 0.3333, and 1/3 is chosen as the simplest
        // fraction that shows so.
        QTest::newRow("0.3333") << "en_US" << 0.3333 << 4 << " 1/3";
        // 2/3 = 0.66666 reaches 0.6666 when cut off and 0.6667 when rounded; both readings give
        // 2/3.
        QTest::newRow("0.6666 cut off") << "en_US" << 0.6666 << 4 << " 2/3";
        QTest::newRow("0.6667 rounded") << "en_US" << 0.6667 << 4 << " 2/3";
        QTest::newRow("0.142857") << "en_US" << 0.142857 << 6 << " 1/7";
        QTest::newRow("0.16666") << "en_US" << 0.16666 << 5 << " 1/6";
        QTest::newRow("0.1666") << "en_US" << 0.1666 << 4 << " 1/6";
        QTest::newRow("0.1250 typed with its zero") << "en_US" << 0.125 << 4 << " 1/8";
        QTest::newRow("0.583333333333333") << "en_US" << 0.583333333333333 << 15 << " 7/12";
        QTest::newRow("33.3333") << "en_US" << 33.3333 << 4 << "33 1/3";
        QTest::newRow("-0.3333") << "en_US" << -0.3333 << 4 << "-0 1/3";
        // 16/113 = 0.1415929 would show as 14159, but with 5 decimals the bound is q x q <= 10^4,
        // so q <= 100; since 113 is larger, the exact fraction is used.
        QTest::newRow("3.14159: 16/113 is no simpler") << "en_US" << 3.14159 << 5 << "3 14159/100000";
        // 1/7 = 0.142857 does not show as .1416, so the result is 1416/10000 = 177/1250.
        QTest::newRow("3.1416: 1/7 is too far") << "en_US" << 3.1416 << 4 << "3 177/1250";
        // 10/81 = 0.12345 cuts to .1234, but 81 x 81 = 6561 > 10^3, so the result is 1234/10000 =
        // 617/5000.
        QTest::newRow("0.1234: 10/81 is no simpler") << "en_US" << 0.1234 << 4 << " 617/5000";
        // A whole number is not taken as the nearest fraction, so 0.9999 stays 9999/10000.
        QTest::newRow("0.9999 is not 1") << "en_US" << 0.9999 << 4 << " 9999/10000";
        QTest::newRow("0.0001") << "en_US" << 0.0001 << 4 << " 1/10000";
        // 3456/10000 reduces to 216/625.
        QTest::newRow("12.3456") << "en_US" << 12.3456 << 4 << "12 216/625";
        // The denominator bound q * q <= 10^(decimals - 1) at its edge: 1/31 = 0.032258...
        QTest::newRow("0.0323 within q <= 31") << "en_US" << 0.0323 << 4 << " 1/31";
        // 1/32 = 0.03125 cuts to 0.0312, but 32 x 32 = 1024 > 1000, so the result is 312/10000 =
        // 39/1250.
        QTest::newRow("0.0312 is 1/32: too simple a reading") << "en_US" << 0.0312 << 4 << " 39/1250";
        QTest::newRow("nine decimals") << "en_US" << 0.123456789 << 9 << " 123456789/1000000000";
        QTest::newRow("ten decimals") << "en_US" << 0.1234567891 << 10 << " 1234567891/10000000000";
        // The 18 digits 0.000123456789012345 reduce by 5, giving 24691357802469 over 2 x 10^17.
        QTest::newRow("eighteen decimals") << "en_US" << 1.23456789012345e-4 << 18
                                           << " 24691357802469/200000000000000000";
        // A count far beyond the digits a double holds still returns 1/2.
        QTest::newRow("more decimals than a double has") << "en_US" << 0.5 << 30000 << " 1/2";
        // Whole numbers and exponent forms without a separator come back unchanged.
        QTest::newRow("3") << "en_US" << 3.0 << 0 << "3";
        // A whole value returns as it stands, even with four decimals typed.
        QTest::newRow("100 typed as 100.0000") << "en_US" << 100.0 << 4 << "100";
        QTest::newRow("-7") << "en_US" << -7.0 << 0 << "-7";
        QTest::newRow("1E-05") << "en_US" << 1e-5 << 5 << "1E-05";
        QTest::newRow("1E+16") << "en_US" << 1e16 << 0 << "1E+16";
        // An exponent form with a separator is no fraction.
        QTest::newRow("exponent digits read as 0") << "en_US" << 1.5e-7 << 1 << "#Error 11";
        QTest::newRow("exponent digits read as a whole") << "en_US" << 1.68625e-5 << 5 << "#Error 13";
        QTest::newRow("exponent digits too big") << "en_US" << 1.5e20 << 0 << "#Error 13";
        QTest::newRow("exponent with four decimals") << "en_US" << 1.2345e-7 << 4 << "#Error 11";
        // A locale with "," as the separator.
        QTest::newRow("de 0,75") << "de_DE" << 0.75 << 2 << " 3/4";
        QTest::newRow("de 0,375") << "de_DE" << 0.375 << 3 << " 3/8";
        QTest::newRow("de 0,3333") << "de_DE" << 0.3333 << 4 << " 1/3";
        QTest::newRow("de -1,25") << "de_DE" << -1.25 << 2 << "-1 1/4";
        QTest::newRow("de 0,142857") << "de_DE" << 0.142857 << 6 << " 1/7";
        QTest::newRow("de 1,5E-07") << "de_DE" << 1.5e-7 << 1 << "#Error 11";
        QTest::newRow("fr 12,3456") << "fr_FR" << 12.3456 << 4 << "12 216/625";
        // The locale's own decimal separator is accepted, not just "," or ".".
        QTest::newRow("ar 0,375 with its own separator") << "ar_EG" << 0.375 << 3 << " 3/8";
        // This row shows 10.25 converting in de_CH with "." as the separator.
        QTest::newRow("de_CH 10.25") << "de_CH" << 10.25 << 2 << "10 1/4";
    }
    void decimalToFractionCases()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        // Each row sets its own default locale before the call, since the separator the rows
        // expect changes with it.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(decimalToFraction(value, decimals), expected);
    }

    // A typed entry: its decimals counted as the locale reads the text, then its fraction.
    void typedDecimal_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0.375") << "en_US" << "0.375" << 3 << " 3/8";
        QTest::newRow("10.25") << "en_US" << "10.25" << 2 << "10 1/4";
        QTest::newRow("0.125") << "en_US" << "0.125" << 3 << " 1/8";
        // A missing leading zero still counts three decimals.
        QTest::newRow(".125") << "en_US" << ".125" << 3 << " 1/8";
        QTest::newRow("-2.5") << "en_US" << "-2.5" << 1 << "-2 1/2";
        QTest::newRow("0.0625") << "en_US" << "0.0625" << 4 << " 1/16";
        QTest::newRow("0.3333") << "en_US" << "0.3333" << 4 << " 1/3";
        QTest::newRow("0.16666") << "en_US" << "0.16666" << 5 << " 1/6";
        QTest::newRow("0.142857") << "en_US" << "0.142857" << 6 << " 1/7";
        // Trailing zeros typed count as decimals: "0.1250" counts 4 and still gives 1/8.
        QTest::newRow("0.1250 counts its zero") << "en_US" << "0.1250" << 4 << " 1/8";
        QTest::newRow("0.50000 counts its zeros") << "en_US" << "0.50000" << 5 << " 1/2";
        // Leading and trailing blanks are not counted.
        QTest::newRow("blanks are not digits") << "en_US" << "  0.25 " << 2 << " 1/4";
        QTest::newRow("whole") << "en_US" << "12345" << 0 << "12345";
        QTest::newRow("grouping is not decimals") << "en_US" << "1,234.5" << 1 << "1234 1/2";
        // The currency sign and the grouping "," are skipped, leaving 2 decimals.
        QTest::newRow("pasted money") << "en_US" << "$1,580.17" << 2 << "1580 17/100";
        // Decimals are counted in the digits before the exponent: 4 here, and 0.33333 then gives
        // 1/3.
        QTest::newRow("exponent form") << "en_US" << "3.3333E-01" << 4 << " 1/3";
        // "1/3" is not read as a number; its count is 0, and the empty expected text skips the
        // fraction check.
        QTest::newRow("no number") << "en_US" << "1/3" << 0 << "";
        QTest::newRow("de 0,375") << "de_DE" << "0,375" << 3 << " 3/8";
        // In de_DE, "0.375" is read with three decimals, while "1.500" below is grouping and
        // counts none.
        QTest::newRow("de 0.375 is no grouping") << "de_DE" << "0.375" << 3 << " 3/8";
        QTest::newRow("de -0.375") << "de_DE" << "-0.375" << 3 << "-0 3/8";
        QTest::newRow("de 0.0625") << "de_DE" << "0.0625" << 4 << " 1/16";
        QTest::newRow("de 10,25") << "de_DE" << "10,25" << 2 << "10 1/4";
        QTest::newRow("de 0,3333") << "de_DE" << "0,3333" << 4 << " 1/3";
        QTest::newRow("de 1.500 is grouped") << "de_DE" << "1.500" << 0 << "1500";
        QTest::newRow("de 1.234,5") << "de_DE" << "1.234,5" << 1 << "1234 1/2";
        QTest::newRow("fr 0,375") << "fr_FR" << "0,375" << 3 << " 3/8";
        QTest::newRow("de_CH 0.3333") << "de_CH" << "0.3333" << 4 << " 1/3";
        // Indian grouping of 1,00,000 is skipped, leaving 2 decimals.
        QTest::newRow("hi 1,00,000.25") << "hi_IN" << "1,00,000.25" << 2 << "100000 1/4";
        QTest::newRow("ar 0.375 in its digits") << "ar_EG" << QString::fromUtf8("\u0660\u066B\u0663\u0667\u0665") << 3
                                                << " 3/8";
    }
    void typedDecimal()
    {
        QFETCH(QString, locale);
        QFETCH(QString, entry);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        // The decimal count is checked first, and then that same count feeds decimalToFraction
        // along with the parsed value.
        QCOMPARE(calc::typedDecimals(entry), decimals);
        if (!expected.isEmpty())
            QCOMPARE(decimalToFraction(calc::parseEntry(entry), calc::typedDecimals(entry)), expected);
    }
};

NUMBRELLA_TEST(FractionsTest)
#include "fractions_test.moc"

using namespace calc;
