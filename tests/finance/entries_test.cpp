// What every finance calculator shares: numbers read as the user writes them (grouped, or pasted
// in currency form), results that go when an input is edited, and failures that leave no earlier
// answer standing and mark the box at fault.
#include "support/harness.h"
#include "support/testmain.h"
#include "entry.h"

#include "core/number_text.h"

#include <QPushButton>

using namespace testsupport;

namespace {
void press(QWidget* w, const QString& name)
{
    click(get<QWidget>(w, name));
}

// The boxes of a window that are marked, as "name: reason".
QStringList marked(const QWidget* w)
{
    QStringList out;
    for (const QLineEdit* e : w->findChildren<QLineEdit*>()) {
        const QString reason = fault(e);
        if (!reason.isEmpty())
            out << e->objectName() + QStringLiteral(": ") + reason;
    }
    return out;
}
} // namespace

class FinanceEntryTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void grouped_and_pasted_numbers_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("typed");  // "name=text"
        QTest::addColumn<QStringList>("pasted"); // "name=text", through the clipboard
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("home loan, pasted principal")
            << "Amour" << QStringList{"txtYear=30"} << QStringList{"txtPrinciple=$100,000.00"} << "cmdCalculate"
            << QStringList{"lblMonthlyPay", "lblTotalDue"} << QStringList{"$733.76", "$264,155.25"};
        QTest::newRow("auto loan")
            << "Aloan" << QStringList{"txtYear=5", "txtPrinciple=20,000", "Text1=1,200"}
            << QStringList{"Text2=$2,000.00", "Text3=$3,000.00", "Text4=$500.00"} << "cmdCalculate"
            << QStringList{"lblMonthlyPay", "lblTotalInterest"} << QStringList{"$318.34", "$3,400.36"};
        QTest::newRow("wage statistics")
            << "Pay" << QStringList{"Text1=1,000", "Text2=150"} << QStringList{"Text4=$76.50"} << "Calc1"
            << QStringList{"Label8", "Label13", "Label10"} << QStringList{"15.000%", "7.650%", "22.650%"};
        QTest::newRow("actual pay")
            << "Form17" << QStringList{"Text2=2,600", "Text6=40"} << QStringList{"Text1=$800.00"} << "Command1"
            << QStringList{"Label11"} << QStringList{"$21.25"};
        QTest::newRow("sales tax")
            << "Form1" << QStringList{"Text2=6"} << QStringList{"Text1=$1,580.17"} << "Command1"
            << QStringList{"Label5", "Label6"} << QStringList{"$94.81", "$1,674.98"};
        QTest::newRow("mark-down")
            << "Form2" << QStringList{"Text1=32,749", "Text2=10"} << QStringList{} << "Command1"
            << QStringList{"Label3"} << QStringList{"$29,474.10"};
        QTest::newRow("remodeling value")
            << "Form3" << QStringList{"Text1=150,000"} << QStringList{"Text2=$20,000.00"} << "Option1"
            << QStringList{"Label1"} << QStringList{"$167,400.00"};
        QTest::newRow("auto costs")
            << "Form5" << QStringList{"Text1=25,000", "Text3=12,000", "Text4=600", "Text5=5", "Text7=25"}
            << QStringList{"Text2=$5,000.00", "Text6=$3.00"} << "Command1"
            << QStringList{"Label14", "Label12", "Label13"} << QStringList{"$0.50", "$7,200.00", "$30,200.00"};
        // 17,466 seconds: 291 minutes and 6 seconds.
        QTest::newRow("download time")
            << "DLtime" << QStringList{"Text1=32,749"} << QStringList{} << "Option1"
            << QStringList{"Text3", "Text2"} << QStringList{"291", "6"};
    }
    void grouped_and_pasted_numbers()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, pasted);
        QFETCH(QString, action);
        QFETCH(QStringList, results);
        QFETCH(QStringList, expected);
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        fill(w, typed);
        fill(w, pasted, true);
        press(w, action);
        QCOMPARE(shown(w, results), expected);
    }

    // A result copied from the home loan reads as itself in the sales tax window, in each locale.
    void copied_result_reads_as_itself_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland);
    }
    void copied_result_reads_as_itself()
    {
        QFETCH(QLocale, locale);
        LocaleScope guard(locale);
        Program p;
        QWidget* loan = p.open("Amour");
        fill(loan, {"txtYear=30", "txtPrinciple=100000"});
        press(loan, "cmdCalculate");
        const QString due = text(get<QLabel>(loan, "lblTotalDue"));
        QCOMPARE(due, calc::formatCurrency(264155.25));

        QWidget* tax = p.open("Form1");
        paste(get<QLineEdit>(tax, "Text1"), due);
        type(get<QLineEdit>(tax, "Text2"), "0");
        press(tax, "Command1");
        QCOMPARE(text(get<QLabel>(tax, "Label6")), QLatin1Char('$') + calc::formatGrouped(264155.25, 2));
    }

    // An edit of any input takes away the results computed from the inputs as they were.
    void edits_clear_results_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("edit"); // "name=text"
        const QStringList loan{"lblNumPay2", "lblMonthlyPay", "lblTotalDue", "lblTotalInterest"};
        const QStringList car{"Text1=25000", "Text2=5000", "Text3=12000", "Text4=600", "Text5=5", "Text6=3", "Text7=25"};
        QTest::newRow("home loan") << "Amour" << QStringList{"txtYear=30", "txtPrinciple=100000"} << "cmdCalculate"
                                   << loan << "txtMonth=26";
        QTest::newRow("auto loan") << "Aloan" << QStringList{"txtYear=5", "txtPrinciple=20000"} << "cmdCalculate"
                                   << loan << "Text4=500";
        QTest::newRow("wage statistics")
            << "Pay" << QStringList{"Text1=1000", "Text2=150"} << "Calc1"
            << QStringList{"Label8", "Label12", "Label13", "Label14", "Label15", "Label10"} << "Text6=10";
        QTest::newRow("actual pay") << "Form17" << QStringList{"Text1=800", "Text6=40"} << "Command1"
                                    << QStringList{"Label11"} << "Text3=40";
        QTest::newRow("sales tax") << "Form1" << QStringList{"Text1=19.99", "Text2=6"} << "Command1"
                                   << QStringList{"Label5", "Label6"} << "Text2=7";
        QTest::newRow("mark-down") << "Form2" << QStringList{"Text1=80", "Text2=25"} << "Command1"
                                   << QStringList{"Label3"} << "Text1=";
        QTest::newRow("auto costs") << "Form5" << car << "Command1" << QStringList{"Label14", "Label12", "Label13"}
                                    << "Text4=700";
    }
    void edits_clear_results()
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
        QVERIFY(!shown(w, results).contains(QString()));
        fill(w, {edit});
        QCOMPARE(shown(w, results), QStringList(results.size(), QString()));
    }

    // A failed computation shows what it wrote before the failing step and nothing of earlier
    // inputs, and marks the box at fault until it is edited.
    void failures_clear_and_mark_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("bad");  // "name=text"
        QTest::addColumn<QString>("mark"); // "name: reason", empty where no one box is at fault
        QTest::addColumn<QString>("fix");  // "name=text"
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("shownAfter");
        const QStringList loan{"lblNumPay2", "lblMonthlyPay", "lblTotalDue", "lblTotalInterest"};
        const QStringList car{"Text1=25000", "Text2=5000", "Text3=12000", "Text4=600", "Text5=5", "Text6=3", "Text7=25"};
        QTest::newRow("home loan, text rate")
            << "Amour" << QStringList{"txtYear=30", "txtPrinciple=100000"} << "cmdCalculate" << "txtInterest=abc"
            << "txtInterest: not a number" << "txtInterest=8.0" << loan << QStringList{"360", "", "", ""};
        QTest::newRow("auto loan, text cost")
            << "Aloan" << QStringList{"txtYear=5", "txtPrinciple=20000"} << "cmdCalculate" << "txtPrinciple=car"
            << "txtPrinciple: not a number" << "txtPrinciple=20000" << loan << QStringList{"", "", "", ""};
        QTest::newRow("wage statistics, no gross")
            << "Pay" << QStringList{"Text1=1000", "Text2=150"} << "Calc1" << "Text1=0"
            << "Text1: the gross pay must be more than 0" << "Text1=1000"
            << QStringList{"Label8", "Label12", "Label13", "Label14", "Label15", "Label10"} << QStringList(6, QString());
        QTest::newRow("actual pay, no hours")
            << "Form17" << QStringList{"Text1=800", "Text6=40"} << "Command1" << "Text6=0"
            << "Text6: the hours per week must be more than 0" << "Text6=40" << QStringList{"Label11"} << QStringList{""};
        QTest::newRow("auto costs, no mpg")
            << "Form5" << car << "Command1" << "Text7=0" << "Text7: the miles per gallon must be more than 0" << "Text7=25"
            << QStringList{"Label14", "Label12", "Label13"} << QStringList{"", "", ""};
        QTest::newRow("sales tax beyond a double")
            << "Form1" << QStringList{"Text1=19.99", "Text2=6"} << "Command1" << "Text1=1.7E+308" << "Text1: too big for this calculator" << "Text1=19.99"
            << QStringList{"Label5", "Label6"} << QStringList{"", ""};
    }
    void failures_clear_and_mark()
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
        QVERIFY(!good.contains(QString()));

        fill(w, {bad});
        press(w, action);
        QCOMPARE(shown(w, results), shownAfter);
        QCOMPARE(marked(w), mark.isEmpty() ? QStringList() : QStringList{mark});
        press(w, action); // the same inputs, the same answer
        QCOMPARE(shown(w, results), shownAfter);

        // Editing the box takes the mark away; good inputs compute again and leave no mark.
        fill(w, {fix});
        QCOMPARE(marked(w), QStringList());
        press(w, action);
        QCOMPARE(shown(w, results), good);
        QCOMPARE(marked(w), QStringList());
    }
};

NUMBRELLA_TEST(FinanceEntryTest)
#include "entries_test.moc"

using namespace calc;
