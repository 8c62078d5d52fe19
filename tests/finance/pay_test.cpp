// Wage statistics, actual hourly pay and its help page.
#include "support/harness.h"
#include "support/testmain.h"
#include "entry.h"

#include <QApplication>
#include <QPushButton>

using namespace testsupport;

namespace {
const char* const shareLabels[] = {"Label8", "Label12", "Label13", "Label14", "Label15", "Label10"};

QStringList shares(QWidget* w)
{
    QStringList out;
    for (const char* l : shareLabels)
        out << text(get<QLabel>(w, l));
    return out;
}
} // namespace

class WageStatisticsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void shares_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("typical") << QStringList{"1000", "150", "50", "76.5", "30", "10"}
                                 << QStringList{"15.000%", "5.000%", "7.650%", "3.000%", "1.000%", "31.650%"};
        QTest::newRow("over the gross") << QStringList{"100", "250", "0", "", "x", "0"}
                                        << QStringList{"250.000%", "0.000%", "0.000%", "0.000%", "0.000%", "250.000%"};
        QTest::newRow("grouped, rounded") << QStringList{"3", "300", "1", "0", "0", "0"}
                                          << QStringList{"10,000.000%", "33.333%", "0.000%", "0.000%", "0.000%", "10,033.333%"};
    }
    void shares()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, expected);
        Program p;
        QWidget* w = p.choose("mnuWage");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("Pay"));
        fillBoxes(w, boxes);
        click(get<QPushButton>(w, "Calc1"));
        QCOMPARE(::shares(w), expected);
    }

    // Without a gross there are no shares: none of the earlier ones stays, and the gross box is
    // marked (the initial zeros too: 0 / 0 is no share, not a number too big).
    void no_gross_marks_the_gross()
    {
        Program p;
        QWidget* w = p.open("Pay");
        click(get<QPushButton>(w, "Calc1")); // the initial zeros
        QCOMPARE(::shares(w), QStringList(6, QString()));
        QCOMPARE(fault(w, "Text1"), QString("the gross pay must be more than 0"));
        fillBoxes(w, {"1000", "150", "50", "76.5", "30", "10"});
        QCOMPARE(fault(w, "Text1"), QString());
        click(get<QPushButton>(w, "Calc1"));
        QCOMPARE(::shares(w), (QStringList{"15.000%", "5.000%", "7.650%", "3.000%", "1.000%", "31.650%"}));
        get<QLineEdit>(w, "Text1")->setText(""); // not an edit: only the failed Find clears
        click(get<QPushButton>(w, "Calc1"));
        QCOMPARE(::shares(w), QStringList(6, QString()));
        QCOMPARE(fault(w, "Text1"), QString("the gross pay must be more than 0"));
        for (const char* other : {"Text2", "Text3", "Text4", "Text5", "Text6"})
            QCOMPARE(fault(w, other), QString());
    }

    void clear_restores_zeros_and_placement()
    {
        Program p;
        QWidget* w = p.open("Pay");
        QCOMPARE(w->parentWidget()->x(), 163); // 2,450 twips
        fillBoxes(w, {"1000", "150", "50", "76.5", "30", "10"});
        click(get<QPushButton>(w, "Calc1"));
        click(get<QPushButton>(w, "Command1"));
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(text(get<QLineEdit>(w, QStringLiteral("Text%1").arg(i))), QString("0"));
        QCOMPARE(::shares(w), QStringList(6, QString()));
    }
};

class ActualPayTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void rate_data()
    {
        // income, bonus, 401K, insurance, breaks, hours, vacation, idle
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("everything counts") << QStringList{"800", "2600", "40", "60", "0.5", "40", "80", "2"} << "$27.97";
        QTest::newRow("income and hours only") << QStringList{"800", "0", "0", "0", "0", "40", "0", "0"} << "$20.00";
        QTest::newRow("more hours lost than worked")
            << QStringList{"800", "0", "0", "0", "2", "8", "0", "2"} << "$-200.00";
        QTest::newRow("text reads as zero") << QStringList{"800", "lots", "", "0", "0", "40", "none", "0"} << "$20.00";
    }
    void rate()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, expected);
        Program p;
        QWidget* w = p.choose("mnuSluff");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("Form17"));
        fillBoxes(w, boxes);
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLabel>(w, "Label11")), expected);
    }

    // No hours worked: no rate to show, none of the earlier ones stays, and the hours box is
    // marked. Clear puts the zeros back.
    void no_hours_worked_marks_the_hours()
    {
        Program p;
        QWidget* w = p.open("Form17");
        click(get<QPushButton>(w, "Command1")); // the initial zeros: 0 / 0
        QCOMPARE(text(get<QLabel>(w, "Label11")), QString());
        QCOMPARE(fault(w, "Text6"), QString("the hours per week must be more than 0"));
        fillBoxes(w, {"800", "0", "0", "0", "0", "40", "0", "0"});
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLabel>(w, "Label11")), QString("$20.00"));
        QCOMPARE(fault(w, "Text6"), QString());
        get<QLineEdit>(w, "Text8")->setText("40"); // not an edit: only the failed Find clears
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLabel>(w, "Label11")), QString());
        QCOMPARE(fault(w, "Text6"),
                 QString("the hours per week must be more than the hours of breaks, vacation and sluff-off"));

        click(get<QPushButton>(w, "Command4"));
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(text(get<QLineEdit>(w, QStringLiteral("Text%1").arg(i))), QString("0"));
        QCOMPARE(text(get<QLabel>(w, "Label11")), QString());
    }

    void help_page_opens_beside_and_outlives_the_calculator()
    {
        Program p;
        QWidget* w = p.open("Form17");
        click(get<QPushButton>(w, "Command3"));
        QWidget* help = p.find("Form18");
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QString("Hourly Pay Help"));
        QVERIFY(p.find("Form17")); // the calculator stays open and usable
        QVERIFY(help->parentWidget()->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(text(get<QLabel>(help, "Label1")), QString("Gross Weekly Income"));
        QCOMPARE(text(get<QLabel>(help, "Label9")), QString("Enter your gross weekly income."));
        QCOMPARE(text(get<QLabel>(help, "Label16")), QString("How many hours per week do you sluff-off at work?"));
        QVERIFY(get<QLineEdit>(help, "Text3")->isReadOnly());

        click(get<QPushButton>(w, "Command2"));
        QVERIFY(!p.find("Form17"));
        QVERIFY(p.find("Form18"));
    }
};

NUMBRELLA_TEST(WageStatisticsTest)
NUMBRELLA_TEST(ActualPayTest)
#include "pay_test.moc"
