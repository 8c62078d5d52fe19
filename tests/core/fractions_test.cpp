// The fraction library as a table: value and block length in, fraction text out; and a typed
// decimal in, through the block length it asks for, fraction text out.
#include "core/number_text.h"
#include "core/fractions.h"
#include "support/testmain.h"

#include <QLocale>

using numbers::decimalToFraction;

class FractionsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void decimal_to_fraction_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("expected");

        // Terminating decimals.
        QTest::newRow("0.75") << "en_US" << 0.75 << 0 << " 3/4";
        QTest::newRow("2.5") << "en_US" << 2.5 << 0 << "2 1/2";
        QTest::newRow("0.05") << "en_US" << 0.05 << 0 << " 1/20";
        QTest::newRow("0.125") << "en_US" << 0.125 << 0 << " 1/8";
        QTest::newRow("-0.5 keeps -0") << "en_US" << -0.5 << 0 << "-0 1/2";
        QTest::newRow("-1.25") << "en_US" << -1.25 << 0 << "-1 1/4";
        QTest::newRow("negative block means terminating") << "en_US" << 0.75 << -3 << " 3/4";
        QTest::newRow("nine decimals") << "en_US" << 0.123456789 << 0 << " 123456789/1000000000";
        // Repeating blocks of four digits.
        QTest::newRow("0.3333") << "en_US" << 0.3333 << 4 << " 1/3";
        QTest::newRow("0.6666") << "en_US" << 0.6666 << 4 << " 2/3";
        QTest::newRow("0.16666 block ends in a half") << "en_US" << 0.16666 << 4 << " 1/6";
        QTest::newRow("0.1666") << "en_US" << 0.1666 << 4 << " 1666/9999";
        QTest::newRow("0.125 padded") << "en_US" << 0.125 << 4 << " 1250/9999";
        QTest::newRow("0.5 padded") << "en_US" << 0.5 << 4 << " 5000/9999";
        QTest::newRow("0.9999") << "en_US" << 0.9999 << 4 << " 1/1";
        QTest::newRow("3.14159") << "en_US" << 3.14159 << 4 << "3 472/3333";
        QTest::newRow("12.3456") << "en_US" << 12.3456 << 4 << "12 384/1111";
        QTest::newRow("0.142857") << "en_US" << 0.142857 << 4 << " 2857/19998";
        // 2 x R lands on a half only once R is rounded to 15 digits; halves go to even.
        QTest::newRow("half rounds down to even") << "en_US" << 0.000125 << 4 << " 1/9999";
        QTest::newRow("half rounds up to even") << "en_US" << 0.000575 << 4 << " 2/3333";
        QTest::newRow("one-digit block") << "en_US" << 0.3 << 1 << " 1/3";
        // Whole numbers and exponent forms without a separator come back unchanged.
        QTest::newRow("5") << "en_US" << 5.0 << 0 << "5";
        QTest::newRow("100 with block") << "en_US" << 100.0 << 4 << "100";
        QTest::newRow("-7") << "en_US" << -7.0 << 0 << "-7";
        QTest::newRow("1E-05") << "en_US" << 1e-5 << 0 << "1E-05";
        QTest::newRow("1E+16") << "en_US" << 1e16 << 4 << "1E+16";
        // Failures as error texts.
        QTest::newRow("ten decimals overflow") << "en_US" << 0.1234567891 << 0 << "#Error 6";
        QTest::newRow("exponent digits read as 0") << "en_US" << 1.5e-7 << 0 << "#Error 11";
        QTest::newRow("exponent digits read as a whole") << "en_US" << 1.68625e-5 << 0 << "#Error 13";
        QTest::newRow("exponent digits too big") << "en_US" << 1.5e20 << 0 << "#Error 6";
        QTest::newRow("exponent on the repeating path") << "en_US" << 1.5e-7 << 4 << "#Error 13";
        QTest::newRow("block of ten overflows") << "en_US" << 0.5 << 10 << "#Error 6";
        QTest::newRow("block beyond a double") << "en_US" << 0.5 << 400 << "#Error 6";
        // A locale with "," as the separator.
        QTest::newRow("de 0,75") << "de_DE" << 0.75 << 0 << " 3/4";
        QTest::newRow("de 0,375") << "de_DE" << 0.375 << 0 << " 3/8";
        QTest::newRow("de 0,3333") << "de_DE" << 0.3333 << 4 << " 1/3";
        QTest::newRow("de -1,25") << "de_DE" << -1.25 << 0 << "-1 1/4";
        QTest::newRow("de 3,14159") << "de_DE" << 3.14159 << 4 << "3 472/3333";
        QTest::newRow("de 1,5E-07") << "de_DE" << 1.5e-7 << 0 << "#Error 11";
        QTest::newRow("fr 12,3456") << "fr_FR" << 12.3456 << 4 << "12 384/1111";
        QTest::newRow("ar 0,375 with its own separator") << "ar_EG" << 0.375 << 0 << " 3/8";
        QTest::newRow("de_CH 10.25") << "de_CH" << 10.25 << 0 << "10 1/4";
    }
    void decimal_to_fraction()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(int, block);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(decimalToFraction(value, std::int16_t(block)), expected);
    }

    // A typed decimal is read as repeating its last four digits only when it has four digits
    // or more after the decimal separator, as the locale reads the text.
    void typed_decimal_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0.375") << "en_US" << "0.375" << 0 << " 3/8";
        QTest::newRow("10.25") << "en_US" << "10.25" << 0 << "10 1/4";
        QTest::newRow("0.125") << "en_US" << "0.125" << 0 << " 1/8";
        QTest::newRow("-2.5") << "en_US" << "-2.5" << 0 << "-2 1/2";
        QTest::newRow("0.3333") << "en_US" << "0.3333" << 4 << " 1/3";
        QTest::newRow("0.16666") << "en_US" << "0.16666" << 4 << " 1/6";
        QTest::newRow("12.3456") << "en_US" << "12.3456" << 4 << "12 384/1111";
        QTest::newRow("0.1250 has four digits") << "en_US" << "0.1250" << 4 << " 1250/9999";
        QTest::newRow("blanks are not digits") << "en_US" << "  0.25 " << 0 << " 1/4";
        QTest::newRow("whole") << "en_US" << "12345" << 0 << "12345";
        QTest::newRow("grouping is not decimals") << "en_US" << "1,234.5" << 0 << "1234 1/2";
        QTest::newRow("pasted money") << "en_US" << "$1,580.17" << 0 << "1580 17/100";
        QTest::newRow("exponent form") << "en_US" << "3.3333E-01" << 4 << " 1/3";
        QTest::newRow("de 0,375") << "de_DE" << "0,375" << 0 << " 3/8";
        QTest::newRow("de 10,25") << "de_DE" << "10,25" << 0 << "10 1/4";
        QTest::newRow("de 0,3333") << "de_DE" << "0,3333" << 4 << " 1/3";
        QTest::newRow("de 1.500 is grouped") << "de_DE" << "1.500" << 0 << "1500";
        QTest::newRow("de 1.234,5") << "de_DE" << "1.234,5" << 0 << "1234 1/2";
        QTest::newRow("fr 0,375") << "fr_FR" << "0,375" << 0 << " 3/8";
        QTest::newRow("de_CH 0.3333") << "de_CH" << "0.3333" << 4 << " 1/3";
        QTest::newRow("hi 1,00,000.25") << "hi_IN" << "1,00,000.25" << 0 << "100000 1/4";
        QTest::newRow("ar 0.375 in its digits") << "ar_EG" << QString::fromUtf8("\u0660\u066B\u0663\u0667\u0665") << 0
                                                << " 3/8";
    }
    void typed_decimal()
    {
        QFETCH(QString, locale);
        QFETCH(QString, entry);
        QFETCH(int, block);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(int(numbers::repeatingBlock(entry)), block);
        QCOMPARE(decimalToFraction(calc::parse_strict(entry), numbers::repeatingBlock(entry)), expected);
    }
};

NUMBRELLA_TEST(FractionsTest)
#include "fractions_test.moc"
