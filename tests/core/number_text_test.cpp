/*
 * Tests how calc reads and writes numbers as text, and the error numbers its checked arithmetic
 * raises. The reading functions covered are the lenient parseValue and parsePlainValue, the
 * whole-text parseStrict and parseEntry, checkedValue and parseEntryText. The writing functions
 * are formatGrouped, formatShortest, formatCurrency and formatDollars. Most slots pair with a
 * _data slot that QTest runs row by row, and many rows set the default locale through LocaleScope
 * for just that row. The helpers readBack, digitsOf and errorOf turn a raised CalcError into a
 * test failure or an error number, and reduce texts in any script to ASCII digits so they can be
 * compared.
 */
#include "core/failure.h"
#include "core/number_text.h"
#include "support/testmain.h"

#include <QLocale>

#include <cfloat>
#include <cmath>

using namespace calc;

namespace {
// Sets the default locale for one test and puts the previous one back.
struct LocaleScope {
    // Default-constructed QLocale takes the current default. Members are initialised before the
    // constructor body runs, so this captures the locale in force before setDefault replaces it.
    QLocale saved;
    explicit LocaleScope(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(saved); }
};

// parseStrict, failing the test with the text when it raises.
double readBack(const QString& text)
{
    // On a CalcError the failure message adds the text's UTF-8 bytes in hex, so invisible marks
    // and locale-specific separators show up in the log.
    try {
        return parseStrict(text);
    } catch (const CalcError& e) {
        QTest::qFail(qPrintable(QStringLiteral("cannot read back \"%1\" (%2)")
                                    .arg(text, QString(text.toUtf8().toHex(' ')))),
                     __FILE__, __LINE__);
        // The test has already failed by now, so the value returned only has to be a double;
        // roundTripEveryLocale checks currentTestFailed right after reading currency back.
        return std::nan("");
    }
}

// The decimal digits of a text, of any script, as ASCII digits.
QString digitsOf(const QString& text)
{
    // toUcs4 yields whole code points, so digits outside the basic plane count too. Separators,
    // signs and symbols are dropped; for example "1,234.50" gives "123450".
    QString out;
    for (char32_t c : text.toUcs4())
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            out += QChar(u'0' + QChar::digitValue(c));
    return out;
}

// Returns the number of the CalcError that parseStrict raised, or 0 when it read the whole text,
// so 0 in a parseStrictFails row means success.
int errorOf(const QString& text)
{
    try {
        parseStrict(text);
    } catch (const CalcError& e) {
        return e.number();
    }
    return 0;
}
} // namespace

// Checks the readers and writers of numbers against data tables, most of them under an explicit
// default locale.
class NumTextTest : public QObject {
    Q_OBJECT
private slots:
    // The rows show parseValue taking the leading number and stopping at the first character it
    // cannot use, with 0 when there is none. A comma counts only when a group of three digits
    // follows, so "1,5000" stops at 1 and "3,75" at 3. Results beyond a double clamp to DBL_MAX,
    // and results below the smallest become 0.
    void parseVal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("grouped thousands") << "1,500" << 1500.0;
        QTest::newRow("currency amount") << "$500" << 500.0;
        QTest::newRow("pasted currency result") << "$1,580.17" << 1580.17;
        QTest::newRow("accounting negative") << "($164,155.25)" << -164155.25;
        QTest::newRow("unit after the number") << "12 ft" << 12.0;
        QTest::newRow("words") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks and sign") << "   -12.5kg" << -12.5;
        QTest::newRow("blanks inside are ignored") << " 1 2 3" << 123.0;
        QTest::newRow("one decimal point only") << "1.5.5" << 1.5;
        QTest::newRow("exponent") << "2.5E-05" << 2.5e-05;
        QTest::newRow("exponent without digits") << "7E" << 7.0;
        QTest::newRow("comma is not the decimal point here") << "3,75" << 3.0;
        QTest::newRow("badly grouped stops at the comma") << "1,5000" << 1.0;
        QTest::newRow("leading point") << ".25" << 0.25;
        QTest::newRow("plus sign") << "+8" << 8.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("beyond a double") << "1E400" << DBL_MAX;
        QTest::newRow("below the smallest") << "1E-400" << 0.0;
    }
    void parseVal()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(parseValue(text), value);
    }

    // Typed texts as users of each locale write them, and the value each must read as.
    void parseValInLocales_data()
    {
        // Each row is named after its locale and text, so a failure points at the exact case.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        auto row = [](const char* loc, const QString& text, double value) {
            QTest::addRow("%s %s", loc, qPrintable(text)) << QString(loc) << text << value;
        };
        row("en_US", "1,000", 1000.0);
        row("en_US", "32,749", 32749.0);
        row("en_US", "1,234,567.5", 1234567.5);
        row("en_US", "$1,580.17", 1580.17);
        // In en_US the comma with one digit after it is no group, so reading stops at 12; the
        // de_DE rows just below read the same text as 12.5.
        row("en_US", "12,5", 12.0);
        row("de_DE", "8,0", 8.0);
        row("de_DE", "6,5", 6.5);
        row("de_DE", "12,5", 12.5);
        row("de_DE", "2,5 gal", 2.5);
        row("de_DE", "1.500", 1500.0);
        row("de_DE", "1.234.567,89", 1234567.89);
        // In de_DE a "." that is not followed by a group of three is taken as the decimal point.
        // So "12.5" reads as 12.5 and "1.5000" as 1.5, while "1.500" is a grouped 1500.
        row("de_DE", "12.5", 12.5);
        row("de_DE", "8.0", 8.0);
        row("de_DE", "1.5000", 1.5);
        row("de_DE", "1.580,17 \u20AC", 1580.17);
        row("de_DE", "-3,25", -3.25);
        row("de_DE", "$1.234,50", 1234.5); // amounts some windows write with "$" in every locale
        row("de_DE", "$-1,60", -1.6);
        // No grouped number starts with a 0: these are decimal points.
        row("de_DE", "0.375", 0.375);
        row("de_DE", "-0.375", -0.375);
        row("de_DE", "0.375 ft", 0.375);
        row("de_DE", "0.375.000", 0.375);
        row("de_DE", "0.500", 0.5);
        row("en_US", "0,375", 0.0);
        row("fr_FR", "1 000,5", 1000.5);
        row("fr_FR", "1\u202F000,5", 1000.5);
        row("fr_FR", "12,5 kg", 12.5);
        row("fr_FR", "12.5", 12.5);
        row("de_CH", "1\u2019000.5", 1000.5);
        row("de_CH", "1'000.5", 1000.5);
        row("de_CH", "12.5", 12.5);
        row("hi_IN", "12,34,567.5", 1234567.5);
        row("hi_IN", "1,000", 1000.0);
        row("hi_IN", "12.5", 12.5);
        row("ar_EG", "\u0661\u0662\u066B\u0665", 12.5);
        row("ar_EG", "\u0661\u066C\u0660\u0660\u0660", 1000.0);
        row("ar_EG", "12.5", 12.5);
    }
    // The scope lives until the slot returns, so the next row starts with the previous default
    // locale again.
    void parseValInLocales()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        LocaleScope scope{QLocale(locale)};
        QCOMPARE(parseValue(text), value);
    }

    // The whole-text readings: parseStrict accepts digit grouping only where the locale places
    // it; parseEntry (typed boxes) also takes a plain number with "." as its decimal point.
    void wholeTextReadings_data()
    {
        // Each row holds two expectations for one text: one for parseStrict and one for
        // parseEntry, the more lenient reader.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("strict"); // NaN: not a number
        QTest::addColumn<double>("entry");
        const double no = std::nan("");
        auto row = [](const char* loc, const QString& text, double strict, double entry) {
            QTest::addRow("%s %s", loc, qPrintable(text)) << QString(loc) << text << strict << entry;
        };
        row("en_US", "1,000", 1000.0, 1000.0);
        row("en_US", "1,00", no, no);
        row("en_US", "10,00.5", no, no);
        row("en_US", "1000,000", no, no);
        row("en_US", "8,0", no, no);
        row("en_US", "$1,580.17", 1580.17, 1580.17);
        row("en_US", " 2.5E-3 ", 0.0025, 0.0025);
        row("en_US", "abc", no, no);
        row("en_US", "", no, no);
        // parseStrict refuses a "." decimal point in de_DE, while parseEntry accepts it for a
        // plain number.
        row("de_DE", "8.0", no, 8.0);
        row("de_DE", "6.5", no, 6.5);
        row("de_DE", "12.5", no, 12.5);
        row("de_DE", "8,0", 8.0, 8.0);
        row("de_DE", "6,5", 6.5, 6.5);
        row("de_DE", "1.500", 1500.0, 1500.0);
        row("de_DE", "1.500,25 \u20AC", 1500.25, 1500.25);
        // The trailing "%" makes both readers refuse, even though parseEntry takes "6.5".
        row("de_DE", "6.5%", no, no);
        row("de_DE", "0.375", no, 0.375);
        row("de_DE", "-0.375", no, -0.375);
        row("de_DE", "0,375", 0.375, 0.375);
        row("de_DE", "0.375.000", no, no);
        row("en_US", "0,375", no, no);
        row("en_US", "0.375", 0.375, 0.375);
        row("de_CH", "1'000.25", 1000.25, 1000.25);
        row("fr_FR", "1 000,25", 1000.25, 1000.25);
        row("hi_IN", "12,34,567", 1234567.0, 1234567.0);
    }
    void wholeTextReadings()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, strict);
        QFETCH(double, entry);
        LocaleScope scope{QLocale(locale)};
        // Both readers share the type double(const QString&), so one list of pairs runs the row's
        // text through each with its own expectation.
        for (const auto& [read, expected] : {std::pair{&calc::parseStrict, strict}, std::pair{&calc::parseEntry, entry}}) {
            int error = 0;
            double got = 0;
            try {
                got = read(text);
            } catch (const CalcError& e) {
                error = e.number();
            }
            // A NaN expectation means refusal, which must come as error 13. A read that succeeds
            // leaves error at 0, so the check fails as expected. For an expected value, any error
            // at all fails before the value is compared.
            if (std::isnan(expected)) {
                QCOMPARE(error, 13);
            } else {
                QCOMPARE(error, 0);
                QCOMPARE(got, expected);
            }
        }
    }

    // What a user typed is read as the box shows it, whole, or refused: never a number the user
    // did not type. parseEntry reads a whole box, checkedValue the leading number of one.
    void checkedEntries_data()
    {
        // The outcomes are compared as text: the value printed with 17 significant digits, or a
        // short label for the kind of refusal.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("entry"); // the value read, or why not
        QTest::addColumn<QString>("value");
        auto row = [](const char* name, const char* loc, const QString& text, const char* entry, const char* value) {
            QTest::newRow(name) << QString(loc) << text << QString(entry) << QString(value);
        };
        // 1023 zeros plus "7" make 1024 characters, which is accepted, while 1024 zeros plus "7"
        // are refused as too long. The same 1024 characters with two blanks on each side still
        // read as 7, so surrounding blanks do not count toward the limit.
        const QString zeros1023(1023, u'0'), zeros1024(1024, u'0');
        row("1e400", "en_US", "1e400", "too big", "too big");
        row("-1e999", "en_US", "-1e999", "too big", "too big");
        row("1E308 is in range", "en_US", "1E308", "1e+308", "1e+308");
        row("1,024 characters", "en_US", zeros1023 + "7", "7", "7");
        row("1,025 characters", "en_US", zeros1024 + "7", "too long", "too long");
        row("1,025 characters with blanks around", "en_US", "  " + zeros1023 + "7  ", "7", "7");
        // Ten thousand right-to-left marks before the digit still read as 7, so these marks are
        // dropped before the length is counted.
        row("10,000 right-to-left marks", "en_US", QString(10000, QChar(0x200F)) + "7", "7", "7");
        row("zero-width space inside", "en_US", QString("1\u200B000"), "1000", "1000");
        row("embedding around", "en_US", QString("\u202B-12\u202C"), "-12", "-12");
        row("byte order mark", "en_US", QString("\uFEFF32,749"), "32749", "32749");
        row("en 1,00,0003", "en_US", "1,00,0003", "grouped", "grouped");
        row("en 1.000.003", "en_US", "1.000.003", "grouped", "grouped");
        row("en 12,34,567", "en_US", "12,34,567", "grouped", "grouped");
        row("en 2,5", "en_US", "2,5", "grouped", "grouped");
        row("en $1,00,000.00", "en_US", "$1,00,000.00", "grouped", "grouped");
        // With a unit after it, parseEntry refuses the whole text as not a number, while
        // checkedValue looks only at the leading "1,5" and refuses it as badly grouped.
        row("en 1,5 kg", "en_US", "1,5 kg", "not a number", "grouped");
        row("en 1,000,003", "en_US", "1,000,003", "1000003", "1000003");
        row("en 12 ft", "en_US", "12 ft", "not a number", "12");
        // checkedValue takes the leading 3 and stops at the comma, since a blank follows it
        // instead of a group of digits.
        row("en 3, 4", "en_US", "3, 4", "not a number", "3");
        row("en abc", "en_US", "abc", "not a number", "0");
        row("de 1,000,003", "de_DE", "1,000,003", "grouped", "grouped");
        row("de 1.000.003", "de_DE", "1.000.003", "1000003", "1000003");
        row("de 1.000,5", "de_DE", "1.000,5", "1000.5", "1000.5");
        row("de 12.5", "de_DE", "12.5", "12.5", "12.5");
        row("de 0.375.000", "de_DE", "0.375.000", "grouped", "grouped");
        row("de 1e400", "de_DE", "1e400", "too big", "too big");
        row("hi 12,34,567", "hi_IN", "12,34,567", "1234567", "1234567");
    }
    void checkedEntries()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, entry);
        QFETCH(QString, value);
        LocaleScope scope{QLocale(locale)};
        // RefusedEntry is caught before the general CalcError handler, so a refusal is reported by
        // its reason. 'g' with 17 digits prints a double exactly enough to tell it apart and drops
        // trailing zeros, so 1000 prints as "1000".
        auto outcome = [&](double (*read)(const QString&)) {
            try {
                return QString::number(read(text), 'g', 17);
            } catch (const RefusedEntry& e) {
                // Any refusal reason other than TooLong is reported as "grouped".
                return QString(e.why() == EntryRefusal::TooLong ? "too long" : "grouped");
            } catch (const CalcError& e) {
                // Any other error number shows as "error", which matches no row, so an unexpected
                // code fails the test.
                return QString(e.number() == Overflow ? "too big" : e.number() == TypeMismatch ? "not a number" : "error");
            }
        };
        QCOMPARE(outcome(&parseEntry), entry);
        QCOMPARE(outcome(&checkedValue), value);
        // parseValue never fails, but reads the same text as the box shows it.
        if (value == "7" || value == "-12")
            QCOMPARE(parseValue(text), value.toDouble());
    }

    // The digits of an entry exactly as typed, trailing zeros included.
    void entryText()
    {
        // parseEntryText returns the digits as typed, with "." as the decimal point. It keeps
        // trailing zeros, drops "+", blanks and group separators, and keeps the exponent. For
        // example " +1.234,50 " gives "1234.50".
        LocaleScope de(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(parseEntryText("0,1250"), QString("0.1250"));
        QCOMPARE(parseEntryText("0.1250"), QString("0.1250"));
        QCOMPARE(parseEntryText(" +1.234,50 "), QString("1234.50"));
        QCOMPARE(parseEntryText("-2.5E-3"), QString("-2.5E-3"));
        QCOMPARE(parseEntryText("1E400"), QString("1e400"));
        // refused stays false if nothing is raised or a different error number comes, and either
        // case fails the QVERIFY below.
        bool refused = false;
        try {
            parseEntryText("0.375.000");
        } catch (const CalcError& e) {
            refused = e.number() == TypeMismatch;
        }
        QVERIFY(refused);
    }

    // The expression language reads "." as its decimal point whatever the locale.
    void parsePlainValIgnoresLocale()
    {
        // Under German defaults parsePlainValue still stops at the comma and reads "1.500" as 1.5,
        // not as 1500.
        LocaleScope de(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(parsePlainValue("3,75"), 3.0);
        QCOMPARE(parsePlainValue("1.500"), 1.5);
        QCOMPARE(parsePlainValue("2.5E-05"), 2.5e-05);
    }

    // parseStrict must take the whole text: currency signs, group separators, accounting
    // parentheses for a negative, surrounding blanks and an exponent are all allowed.
    void strictReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "100000" << 100000.0;
        QTest::newRow("grouped") << "1,234.50" << 1234.5;
        QTest::newRow("currency") << "$100,000.00" << 100000.0;
        QTest::newRow("accounting negative") << "($164,155.25)" << -164155.25;
        QTest::newRow("minus currency") << "-$5.00" << -5.0;
        QTest::newRow("blanks around") << "  42  " << 42.0;
        QTest::newRow("exponent") << "1.5E-07" << 1.5e-07;
        QTest::newRow("leading point") << ".5" << 0.5;
    }
    void strictReading()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(parseStrict(text), value);
    }

    // Text that is not wholly a number is expected to raise 13, the words "nan" and "inf"
    // included; a number beyond a double raises 6.
    void parseStrictFails_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("error");
        QTest::newRow("empty") << "" << 13;
        QTest::newRow("blanks") << "   " << 13;
        QTest::newRow("word") << "abc" << 13;
        QTest::newRow("trailing junk") << "12kg" << 13;
        QTest::newRow("two points") << "1.5.5" << 13;
        QTest::newRow("sign alone") << "-" << 13;
        QTest::newRow("nan word") << "nan" << 13;
        QTest::newRow("infinity word") << "inf" << 13;
        QTest::newRow("beyond a double") << "1E400" << 6;
    }
    void parseStrictFails()
    {
        QFETCH(QString, text);
        QFETCH(int, error);
        QCOMPARE(errorOf(text), error);
    }

    // kind picks the writer; decimals is read only for "grouped". The rows show rounding done half
    // away from zero on the decimal digits, so 1.005 and 2.675 round up even though their doubles
    // lie just below the half.
    void formats_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("grouped") << "grouped" << 1234.5 << 2 << "1,234.50";
        QTest::newRow("half away from zero") << "grouped" << 1.005 << 2 << "1.01";
        QTest::newRow("2.675") << "grouped" << 2.675 << 2 << "2.68";
        QTest::newRow("0.125") << "grouped" << 0.125 << 2 << "0.13";
        QTest::newRow("-2.5 whole") << "grouped" << -2.5 << 0 << "-3";
        QTest::newRow("leading zero") << "grouped" << 0.5 << 3 << "0.500";
        QTest::newRow("no negative zero") << "grouped" << -0.001 << 2 << "0.00";
        QTest::newRow("carry") << "grouped" << 999.995 << 2 << "1,000.00";
        // formatShortest writes 15 significant digits. It switches to the E form from 1E+16 up, as
        // 123456789012345 stays plain, and 0.0001 is still written plainly.
        QTest::newRow("shortest 1E+16") << "shortest" << 1e16 << 0 << "1E+16";
        QTest::newRow("shortest 15 digits") << "shortest" << 733.764573879378 << 0 << "733.764573879378";
        QTest::newRow("shortest rounds to 15") << "shortest" << 0.1 + 0.2 << 0 << "0.3";
        QTest::newRow("shortest small") << "shortest" << 1.5e-07 << 0 << "1.5E-07";
        QTest::newRow("shortest 1E-4 plain") << "shortest" << 0.0001 << 0 << "0.0001";
        QTest::newRow("shortest big") << "shortest" << 1.048576e21 << 0 << "1.048576E+21";
        QTest::newRow("shortest below 1E15") << "shortest" << 123456789012345.0 << 0 << "123456789012345";
        QTest::newRow("shortest negative") << "shortest" << -27.6 << 0 << "-27.6";
        QTest::newRow("shortest zero") << "shortest" << 0.0 << 0 << "0";
        QTest::newRow("currency") << "currency" << 100000.555 << 0 << "$100,000.56";
        QTest::newRow("currency plain") << "currency" << 733.764573879378 << 0 << "$733.76";
        // Beyond 2^53 the 15 digits rounded to, then zeros: never the double's further digits.
        QTest::newRow("dollars beyond 2^53") << "dollars" << 733764573879378000.0 << 0
                                             << "$733,764,573,879,378,000.00";
        QTest::newRow("dollars negative") << "dollars" << -733764573879378000.0 << 0
                                          << "$-733,764,573,879,378,000.00";
        QTest::newRow("grouped cubic millimetres") << "grouped" << 123456789012345.0 * 1000.0 << 3
                                                   << "123,456,789,012,345,000.000";
        // 2^60 is 1152921504606846976. Rounded to 15 digits it becomes 115292150460685, followed
        // by zeros.
        QTest::newRow("grouped 2^60") << "grouped" << 1152921504606846976.0 << 0 << "1,152,921,504,606,850,000";
        QTest::newRow("grouped carry beyond 2^53") << "grouped" << 9999999999999999.0 << 0
                                                   << "10,000,000,000,000,000";
        QTest::newRow("currency beyond 2^53") << "currency" << 987654321098765432.0 << 0
                                              << "$987,654,321,098,765,000.00";
    }
    void formats()
    {
        QFETCH(QString, kind);
        QFETCH(double, x);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        // Any kind other than the three named falls through to formatCurrency.
        const QString got = kind == "grouped" ? formatGrouped(x, decimals)
            : kind == "dollars"               ? formatDollars(x)
            : kind == "shortest"              ? formatShortest(x)
                                              : formatCurrency(x);
        QCOMPARE(got, text);
    }

    // Only the digits are checked in the written text, so the sign may be written in any form
    // parseStrict reads back as negative.
    void negativeCurrencyReadsBack()
    {
        const QString t = formatCurrency(-164155.25);
        QVERIFY(t.contains("164,155.25"));
        QCOMPARE(parseStrict(t), -164155.25);
    }

    // What the three formats write, parseStrict and parseValue read back as the value shown, in
    // every locale.
    void roundTripEveryLocale_data()
    {
        // One row per locale Qt knows, named by both its name and its BCP 47 tag.
        QTest::addColumn<QLocale>("locale");
        for (const QLocale& l :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
            QTest::newRow(qPrintable(l.name() + "/" + l.bcp47Name())) << l;
    }
    void roundTripEveryLocale()
    {
        QFETCH(QLocale, locale);
        LocaleScope scope(locale);
        // The values include halves, values beyond 2^53, tiny exponents and large numbers, so each
        // writer meets both its plain and its E form.
        const double values[] = {0.0, 1.0, -1.0, 0.5, -0.25, 1234.5, -1234.5, 100000.555,
                                 164155.25, -164155.25, 1234567890.125, 1e16, 1.5e-07, 0.0001,
                                 -2.5e-10, 3.14159265358979, 1.048576e21, 733764573879378000.0,
                                 -1.23456789012345e17};
        for (double x : values) {
            const QString g = formatGrouped(x, 2);
            // The digits written are those rounded to, in the locale's own digits.
            QCOMPARE(digitsOf(g), digitsOf(roundDecimalText(x, 2)));
            QCOMPARE(readBack(g), roundDecimalText(x, 2).toDouble());
            QCOMPARE(parseValue(g), roundDecimalText(x, 2).toDouble());
            const QString s = formatShortest(x);
            // The shortest form reads back as the 15-digit rounding of x, not as x itself.
            QCOMPARE(readBack(s), QString::number(x, 'g', 15).toDouble());
            QCOMPARE(parseValue(s), QString::number(x, 'g', 15).toDouble());
            const QString c = formatCurrency(x);
            bool sameDigits = false;
            // Locales use different numbers of currency decimals, so the digits must match the
            // rounding to one of 0 to 4 decimals.
            for (int decimals = 0; decimals <= 4; ++decimals)
                sameDigits = sameDigits || digitsOf(c) == digitsOf(roundDecimalText(x, decimals));
            QVERIFY2(sameDigits, qPrintable(c));
            const double back = readBack(c);
            // A failed read returns NaN, so the loop stops here rather than piling further
            // failures onto it.
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(parseValue(c), back);
            // Off by at most the rounding to the locale's currency decimals.
            QVERIFY2(std::fabs(back - x) <= 0.5 + std::fabs(x) * 1e-15, qPrintable(c));
            // Reading back what is shown and showing it again changes nothing.
            QCOMPARE(formatCurrency(back), c);
        }
    }

    // The largest doubles (what parseValue makes of 1E400) would round to 15 digits beyond the
    // range of a double; they are written as the largest 15-digit number that reads back.
    void largestDoublesReadBack_data()
    {
        // Covers both signs and the whole range of large doubles that the existing comment
        // describes.
        QTest::addColumn<double>("x");
        QTest::newRow("largest") << DBL_MAX;
        QTest::newRow("lowest") << -DBL_MAX;
        // At 15 digits, 1.7976931348623151e308 rounds up to 1.79769313486232e308, just like
        // DBL_MAX does.
        QTest::newRow("bottom of the band") << 1.7976931348623151e308;
        QTest::newRow("parseValue of 1E400") << parseValue("1E400");
    }
    void largestDoublesReadBack()
    {
        QFETCH(double, x);
        // copysign gives the expected value the sign of x, so the lowest doubles must read back as
        // the negative bound.
        const double top = std::copysign(1.79769313486231e308, x);
        QCOMPARE(formatShortest(x), QString(x < 0 ? "-1.79769313486231E+308" : "1.79769313486231E+308"));
        for (const char* locale : {"en_US", "de_DE", "ar_EG"}) {
            LocaleScope scope{QLocale(locale)};
            QCOMPARE(readBack(formatShortest(x)), top);
            QCOMPARE(readBack(formatGrouped(x, 2)), top);
            QCOMPARE(readBack(formatCurrency(x)), top);
        }
        // The 15-digit bound itself is written and read back unchanged, so it is not pushed any
        // lower.
        QCOMPARE(readBack(formatShortest(1.79769313486231e308)), 1.79769313486231e308);
    }
};

// Checks the error number that each checked operation raises.
class FailureTest : public QObject {
    Q_OBJECT
private slots:
    void checkedArithmetic_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("error");
        // op: 0 div, 1 pow, 2 sqrt(a), 3 mul
        QTest::newRow("divide by zero") << 0 << 1.0 << 0.0 << 11;
        // 0/0 gives error 6, while 1/0 gives error 11.
        QTest::newRow("zero by zero") << 0 << 0.0 << 0.0 << 6;
        QTest::newRow("division fine") << 0 << 1.0 << 4.0 << 0;
        QTest::newRow("no real power") << 1 << -8.0 << 0.5 << 5;
        // A negative base with a whole exponent has a real power, so no error is raised.
        QTest::newRow("negative whole power") << 1 << -2.0 << 3.0 << 0;
        QTest::newRow("infinite power") << 1 << 10.0 << 400.0 << 6;
        QTest::newRow("zero to negative") << 1 << 0.0 << -1.0 << 11;
        QTest::newRow("sqrt negative") << 2 << -1.0 << 0.0 << 5;
        QTest::newRow("overflowing product") << 3 << 1e308 << 10.0 << 6;
    }
    void checkedArithmetic()
    {
        QFETCH(int, op);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, error);
        // got stays 0 when the operation returns, which matches the rows that expect no error.
        int got = 0;
        try {
            // Results are thrown away; only a raised CalcError matters here.
            switch (op) {
            case 0: calc::div(a, b); break;
            case 1: calc::pow(a, b); break;
            case 2: calc::sqrt(a); break;
            case 3: calc::mul(a, b); break;
            }
        } catch (const CalcError& e) {
            got = e.number();
        }
        QCOMPARE(got, error);
    }
};

NUMBRELLA_TEST(NumTextTest)
NUMBRELLA_TEST(FailureTest)
#include "number_text_test.moc"
