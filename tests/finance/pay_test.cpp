// Wage statistics, actual hourly pay and its help page.
#include "support/harness.h"
#include "finance/forms.h"
#include "support/testmain.h"
#include "entry.h"

#include <QApplication>
#include <QPushButton>

using namespace testsupport;

namespace {
// Object names of the six result labels in the order every expected list uses: five shares, one
// for each amount box after the gross, then their total.
const char* const shareLabels[] = {WageStats::federalShare,   WageStats::stateShare, WageStats::socialSecurityShare,
                                   WageStats::insuranceShare, WageStats::otherShare, WageStats::totalShare};

// Reads all six share labels into one list so a case checks every result in one comparison; a
// label showing nothing gives an empty string.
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

    // The first box is the gross and the rest follow the share order. Typical: 150 / 1,000 is
    // 15.000%, and the total is 316.5 / 1,000 = 31.650%. The second row shows a share above 100%,
    // with an empty box and "x" both coming out as 0.000%.
    void shares_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("typical") << QStringList{"1000", "150", "50", "76.5", "30", "10"}
                                 << QStringList{"15.000%", "5.000%", "7.650%", "3.000%", "1.000%", "31.650%"};
        QTest::newRow("over the gross") << QStringList{"100", "250", "0", "", "x", "0"}
                                        << QStringList{"250.000%", "0.000%", "0.000%", "0.000%", "0.000%", "250.000%"};
        // A gross of 3 pushes the shares past a thousand percent, so the group separator appears:
        // 300 / 3 = 10,000.000%, 1 / 3 rounds to 33.333%, and the total is 301 / 3 = 10,033.333%.
        QTest::newRow("grouped, rounded") << QStringList{"3", "300", "1", "0", "0", "0"}
                                          << QStringList{"10,000.000%", "33.333%", "0.000%", "0.000%", "0.000%", "10,033.333%"};
    }
    void shares()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, expected);
        Program p;
        // Opened through the menu item rather than by form name, so each case also checks that the
        // item leads to this form.
        QWidget* w = p.choose(WageStats::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(WageStats::form));
        fillBoxes(w, WageStats::boxes, boxes);
        click(get<QPushButton>(w, WageStats::find));
        QCOMPARE(::shares(w), expected);
    }

    // Without a gross there are no shares: none of the earlier ones stays, and the gross box is
    // marked (the initial zeros too: 0 / 0 is no share, not a number too big).
    void noGrossMarksTheGross()
    {
        Program p;
        QWidget* w = p.open(WageStats::form);
        click(get<QPushButton>(w, WageStats::find)); // the initial zeros
        QCOMPARE(::shares(w), QStringList(6, QString()));
        QCOMPARE(fault(w, WageStats::gross), QString("the gross pay must be more than 0"));
        fillBoxes(w, WageStats::boxes, {"1000", "150", "50", "76.5", "30", "10"});
        // Filling the boxes alone removes the mark, before any Find is pressed.
        QCOMPARE(fault(w, WageStats::gross), QString());
        click(get<QPushButton>(w, WageStats::find));
        QCOMPARE(::shares(w), (QStringList{"15.000%", "5.000%", "7.650%", "3.000%", "1.000%", "31.650%"}));
        get<QLineEdit>(w, WageStats::gross)->setText(""); // not an edit: only the failed Find clears
        click(get<QPushButton>(w, WageStats::find));
        QCOMPARE(::shares(w), QStringList(6, QString()));
        QCOMPARE(fault(w, WageStats::gross), QString("the gross pay must be more than 0"));
        // Only the gross box is marked; the five amount boxes carry no fault.
        for (const char* other :
             {WageStats::federal, WageStats::state, WageStats::socialSecurity, WageStats::insurance, WageStats::other})
            QCOMPARE(fault(w, other), QString());
    }

    void clearRestoresZerosAndPlacement()
    {
        Program p;
        QWidget* w = p.open(WageStats::form);
        // The position is read from the form's parent, the window that hosts it; 2,450 / 15 =
        // 163.33, which drops to 163.
        QCOMPARE(w->parentWidget()->x(), 163); // 2,450 twips
        fillBoxes(w, WageStats::boxes, {"1000", "150", "50", "76.5", "30", "10"});
        click(get<QPushButton>(w, WageStats::find));
        click(get<QPushButton>(w, WageStats::clear));
        // Clear puts "0" back in each box, as at load, rather than leaving them empty, and takes
        // every share away.
        for (const char* box : WageStats::boxes)
            QCOMPARE(text(get<QLineEdit>(w, box)), QString("0"));
        QCOMPARE(::shares(w), QStringList(6, QString()));
    }
};

class ActualPayTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // $27.97 is 950 / 33.96: 800 + 2,600 / 52 + 40 + 60 a week over 40 - 5 x 0.5 - 80 / 52 - 2
    // hours. In the third row 8 - 5 x 2 - 2 leaves -4 hours, so 800 / -4 shows as $-200.00.
    void rate_data()
    {
        // income, bonus, 401K, insurance, breaks, hours, vacation, idle
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("everything counts") << QStringList{"800", "2600", "40", "60", "0.5", "40", "80", "2"} << "$27.97";
        QTest::newRow("income and hours only") << QStringList{"800", "0", "0", "0", "0", "40", "0", "0"} << "$20.00";
        QTest::newRow("more hours lost than worked")
            << QStringList{"800", "0", "0", "0", "2", "8", "0", "2"} << "$-200.00";
        // Boxes holding words or nothing count as 0, so only income and hours remain: 800 / 40 =
        // $20.00.
        QTest::newRow("text reads as zero") << QStringList{"800", "lots", "", "0", "0", "40", "none", "0"} << "$20.00";
    }
    void rate()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, expected);
        Program p;
        QWidget* w = p.choose(HourlyPay::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(HourlyPay::form));
        fillBoxes(w, HourlyPay::boxes, boxes);
        click(get<QPushButton>(w, HourlyPay::find));
        QCOMPARE(text(get<QLabel>(w, HourlyPay::pay)), expected);
    }

    // No hours worked: no rate to show, none of the earlier ones stays, and the hours box is
    // marked. Clear puts the zeros back.
    void noHoursWorkedMarksTheHours()
    {
        Program p;
        QWidget* w = p.open(HourlyPay::form);
        click(get<QPushButton>(w, HourlyPay::find)); // the initial zeros: 0 / 0
        QCOMPARE(text(get<QLabel>(w, HourlyPay::pay)), QString());
        // The first Find on the load-time zeros marks the hours box with the plain more-than-0
        // rule.
        QCOMPARE(fault(w, HourlyPay::hoursPerWeek), QString("the hours per week must be more than 0"));
        fillBoxes(w, HourlyPay::boxes, {"800", "0", "0", "0", "0", "40", "0", "0"});
        click(get<QPushButton>(w, HourlyPay::find));
        QCOMPARE(text(get<QLabel>(w, HourlyPay::pay)), QString("$20.00"));
        QCOMPARE(fault(w, HourlyPay::hoursPerWeek), QString());
        get<QLineEdit>(w, HourlyPay::sluffOffHours)->setText("40"); // not an edit: only the failed Find clears
        click(get<QPushButton>(w, HourlyPay::find));
        QCOMPARE(text(get<QLabel>(w, HourlyPay::pay)), QString());
        // Now 40 hours worked less 40 sluffed off leaves none: the mark names the lost hours
        // instead, and the earlier $20.00 is taken away.
        QCOMPARE(fault(w, HourlyPay::hoursPerWeek),
                 QString("the hours per week must be more than the hours of breaks, vacation and sluff-off"));

        click(get<QPushButton>(w, HourlyPay::clear));
        for (const char* box : HourlyPay::boxes)
            QCOMPARE(text(get<QLineEdit>(w, box)), QString("0"));
        QCOMPARE(text(get<QLabel>(w, HourlyPay::pay)), QString());
    }

    void helpPageOpensBesideAndOutlivesTheCalculator()
    {
        Program p;
        QWidget* w = p.open(HourlyPay::form);
        click(get<QPushButton>(w, HourlyPay::help));
        QWidget* help = p.find(HourlyPayHelp::form);
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QString("Hourly Pay Help"));
        QVERIFY(p.find(HourlyPay::form)); // the calculator stays open and usable
        // The hosting window must offer a close button so the help can be dismissed on its own.
        QVERIFY(help->parentWidget()->windowFlags() & Qt::WindowCloseButtonHint);
        // The help's labels and box are looked up under names from WageStats and HourlyPay; the
        // texts checked are the help page's own.
        QCOMPARE(text(get<QLabel>(help, WageStats::grossCaption)), QString("Gross Weekly Income"));
        QCOMPARE(text(get<QLabel>(help, HourlyPay::payCaption)), QString("Enter your gross weekly income."));
        QCOMPARE(text(get<QLabel>(help, WageStats::frame)),
                 QString("How many hours per week do you sluff-off at work?"));
        QVERIFY(get<QLineEdit>(help, HourlyPay::employer401k)->isReadOnly());

        // Closing the calculator leaves the help open: the two windows' lifetimes are independent.
        click(get<QPushButton>(w, HourlyPay::close));
        QVERIFY(!p.find(HourlyPay::form));
        QVERIFY(p.find(HourlyPayHelp::form));
    }
};

NUMBRELLA_TEST(WageStatisticsTest)
NUMBRELLA_TEST(ActualPayTest)
#include "pay_test.moc"
