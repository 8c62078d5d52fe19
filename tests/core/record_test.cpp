// Calculations as text and CSV: what the clipboard, the history's exports and a spreadsheet read.
#include "core/record.h"
#include "support/testmain.h"

#include <QLocale>

namespace {

// Builds the record every test starts from: two inputs and one result, with a time to the whole
// second so the text and CSV show it exactly; tests copy it and change single fields.
calc::Record loan()
{
    calc::Record r;
    r.time = QDateTime(QDate(2026, 12, 14), QTime(10, 30, 5));
    r.form = "frmHome";
    r.caption = "Home Loan";
    r.inputs = {{"txtPrinciple", "Principal", "$250,000"}, {"txtRate", "Interest Rate", "6.5"}};
    r.results = {{"lblPayment", "Payment", "$1,580.17"}};
    return r;
}

} // namespace

class RecordTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function; csvRoundTrip sets the default locale per row, and without
    // this reset later tests would read and write numbers in the last row's locale.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void textIsOneLinePerCalculationUnderAHeader()
    {
        calc::Record odd = loan();
        odd.caption = "Odd\tcaption";
        odd.inputs = {{"a", "Line\nbreak", "1\t2"}, {"opt", QString(), "Feet to Meters"}};
        // The expected text shows the rules: a header line, one line per record ending in a line
        // feed, tabs and line breaks inside a field turned into spaces, inputs joined as "label:
        // value" with "; ", and an input with no label giving just its value.
        QCOMPARE(calc::recordsText({loan(), odd}),
                 QString("Time\tCalculator\tInputs\tResults\n"
                         "2026-12-14 10:30:05\tHome Loan\tPrincipal: $250,000; Interest Rate: 6.5\tPayment: $1,580.17\n"
                         "2026-12-14 10:30:05\tOdd caption\tLine break: 1 2; Feet to Meters\tPayment: $1,580.17\n"));
    }

    // Every shown text comes back from the CSV as written, and the number column holds what a
    // spreadsheet reads in any locale, whatever separators the user's locale shows.
    void csvRoundTrip_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("number");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("grouped money") << us << "$1,580.17" << "1580.17";
        QTest::newRow("quote and comma") << us << "say \"hi\", then" << "";
        QTest::newRow("line breaks") << us << "two\r\nlines\n" << "";
        QTest::newRow("negative") << us << "-0.25" << "-0.25";
        QTest::newRow("exponent") << us << "1.5E-07" << "1.5e-07";
        QTest::newRow("German grouping") << de << "1.234.567,5" << "1234567.5";
        QTest::newRow("German comma") << de << "6,5" << "6.5";
        QTest::newRow("German text with comma") << de << "3,5 m, rund" << "";
        QTest::newRow("empty") << us << "" << "";
        QTest::newRow("non-ASCII") << us << "25 °C, ±1" << "";
    }
    void csvRoundTrip()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        QFETCH(QString, number);
        // The number column reads the shown text in the default locale, so the locale must be set
        // before the CSV is written.
        QLocale::setDefault(locale);
        calc::Record r = loan();
        r.caption = "A, \"quoted\" caption";
        r.results = {{"x", "Result, \"one\"", shown}};
        const QByteArray csv = calc::recordsCsv({r, loan()});
        QVERIFY(!csv.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> rows = calc::parseCsv(QString::fromUtf8(csv));
        // One header row, then one row per input and per result; each record here has two inputs
        // and one result, so 1 + 3 + 3.
        QCOMPARE(rows.size(), 1 + 3 + 3);
        QCOMPARE(rows[0], calc::recordsCsvHeader());
        // rows[3] is the first record's result, after its two input rows; its columns are the
        // record's number counting from 1, time, caption, kind, label, shown text and number.
        QCOMPARE(rows[3], QStringList({"1", "2026-12-14 10:30:05", "A, \"quoted\" caption", "result",
                                       "Result, \"one\"", shown, number}));
        QCOMPARE(rows[1][3], QString("input"));
        QCOMPARE(rows[4][0], QString("2"));
        // Quoted commas, quotes and line breaks must not split or join rows, so every row keeps
        // the header's seven fields.
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), 7);
    }

    void csvQuotesOnlyWhatNeedsIt_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        // A field is quoted only when it holds a comma, a quote or a line feed; a quote inside is
        // doubled, and leading or trailing blanks stay unquoted.
        QTest::newRow("plain") << "6.5" << "6.5";
        QTest::newRow("comma") << "1,5" << "\"1,5\"";
        QTest::newRow("quote") << "a\"b" << "\"a\"\"b\"";
        QTest::newRow("line feed") << "a\nb" << "\"a\nb\"";
        QTest::newRow("blank kept") << " a " << " a ";
    }
    void csvQuotesOnlyWhatNeedsIt()
    {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QCOMPARE(calc::csvField(field), written);
        QCOMPARE(calc::parseCsv(calc::csvRow({field, "x"})), QList<QStringList>({{field, "x"}}));
    }

    void csvReaderTakesAnyLineEnd()
    {
        // Rows may end in a line feed or a carriage return and line feed; inside quotes the pair
        // is kept as data, a final line end adds no empty row, and "," reads as two empty fields.
        QCOMPARE(calc::parseCsv("a,b\nc,\"d\r\ne\"\r\n,\n"),
                 QList<QStringList>({{"a", "b"}, {"c", "d\r\ne"}, {"", ""}}));
        QCOMPARE(calc::parseCsv("x"), QList<QStringList>({{"x"}}));
        QVERIFY(calc::parseCsv("").isEmpty());
    }

    void sameCalculationIgnoresTime()
    {
        calc::Record later = loan();
        // sameAs ignores the time but compares the shown result text, so a one-cent change makes
        // the records differ.
        later.time = later.time.addSecs(60);
        QVERIFY(later.sameAs(loan()));
        later.results[0].shown = "$1,580.18";
        QVERIFY(!later.sameAs(loan()));
    }
};

NUMBRELLA_TEST(RecordTest)
#include "record_test.moc"
