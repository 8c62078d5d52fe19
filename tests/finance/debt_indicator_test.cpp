// The debt indicator's gauge and help message.
#include "support/harness.h"
#include "finance/forms.h"
#include "support/testmain.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace testsupport;

namespace {
// How many segments show, from the bottom up; -1 when they do not form one column.
int segments(QWidget* w)
{
    // Counts visible segments from index 0 upward, stopping at the first hidden one or at 10. The
    // second loop looks past that point and returns -1 if any later segment shows, so a gap fails
    // the comparison. With segments 0 to 2 and 5 visible, n is 3 and index 5 makes the result -1.
    int n = 0;
    // isVisibleTo(w) asks whether the segment would show when the form does, so the count does not
    // depend on the form being on screen.
    while (n < 10 && get<QWidget>(w, DebtIndicator::segments[n])->isVisibleTo(w))
        ++n;
    for (int k = n + 1; k <= 10; ++k)
        if (get<QWidget>(w, DebtIndicator::segments[k - 1])->isVisibleTo(w))
            return -1;
    return n;
}

// The ratings showing: S(afe Level), M(oderate), D(anger).
QString ratings(QWidget* w)
{
    // Builds the letters in a fixed S, M, D order, so a row expecting "SM" needs the safe and
    // moderate labels shown and danger hidden.
    QString out;
    if (get<QLabel>(w, DebtIndicator::safe)->isVisibleTo(w))
        out += u'S';
    if (get<QLabel>(w, DebtIndicator::moderate)->isVisibleTo(w))
        out += u'M';
    if (get<QLabel>(w, DebtIndicator::danger)->isVisibleTo(w))
        out += u'D';
    return out;
}

// Enters payments and income by typing, then clicks Find; typing counts as edits, unlike the
// setText calls in noIncomeHidesTheGauge.
void find(QWidget* w, const QString& payments, const QString& income)
{
    type(get<QLineEdit>(w, DebtIndicator::payments), payments);
    type(get<QLineEdit>(w, DebtIndicator::income), income);
    click(get<QPushButton>(w, DebtIndicator::find));
}
} // namespace

class DebtIndicatorTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void gauge_data()
    {
        QTest::addColumn<QString>("payments");
        QTest::addColumn<QString>("income");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("rating");
        // r is payments as a percent of income: 70 of 2000 is 3.5. Where two bands meet the higher
        // segment count shows, and where two ratings meet both show, as 250 of 2000 = 12.5 gives
        // five segments and SM.
        QTest::newRow("no debt") << "0" << "2000" << 1 << "S";
        QTest::newRow("r = 3") << "60" << "2000" << 1 << "S";
        QTest::newRow("r = 3.5, bands 1 and 2 meet") << "70" << "2000" << 2 << "S";
        QTest::newRow("r = 4") << "80" << "2000" << 2 << "S";
        QTest::newRow("r = 12.5, safe meets moderate") << "250" << "2000" << 5 << "SM";
        QTest::newRow("r = 15") << "300" << "2000" << 5 << "M";
        QTest::newRow("r = 15.5") << "310" << "2000" << 6 << "M";
        QTest::newRow("r = 21.5, moderate meets danger") << "430" << "2000" << 8 << "MD";
        QTest::newRow("r = 27") << "540" << "2000" << 9 << "D";
        QTest::newRow("r = 28") << "560" << "2000" << 10 << "D";
        // 3000 of 2000 is 150 %, which still shows only the ten segments and D.
        QTest::newRow("more debt than income") << "3000" << "2000" << 10 << "D";
    }
    void gauge()
    {
        QFETCH(QString, payments);
        QFETCH(QString, income);
        QFETCH(int, shown);
        QFETCH(QString, rating);
        Program p;
        QWidget* w = p.choose(DebtIndicator::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(DebtIndicator::form));
        // Before any Find the gauge is empty: no segment and no rating show.
        QCOMPARE(segments(w), 0);
        QCOMPARE(ratings(w), QString());
        find(w, payments, income);
        QCOMPARE(segments(w), shown);
        QCOMPARE(ratings(w), rating);
        for (const char* outline : DebtIndicator::outlines) // the outlines always show
            QVERIFY(get<QWidget>(w, outline)->isVisibleTo(w));
    }

    // Each Find shows its own result: a lower one after a higher one shows the lower gauge.
    void lowerResultReplacesHigher()
    {
        Program p;
        QWidget* w = p.open(DebtIndicator::form);
        // 600 of 2000 is 30 %, the full gauge; 100 of 2000 is 5 %, which must drop to two segments
        // and S.
        find(w, "600", "2000");
        QCOMPARE(segments(w), 10);
        find(w, "100", "2000");
        QCOMPARE(segments(w), 2);
        QCOMPARE(ratings(w), QString("S"));
    }

    // Without an income there is no share: the gauge of the earlier amounts goes and the income
    // box is marked (payments 0 too: 0 / 0 is no share, not a number too big).
    void noIncomeHidesTheGauge_data()
    {
        QTest::addColumn<QString>("payments");
        QTest::addColumn<QString>("income");
        QTest::newRow("zero") << "300" << "0";
        QTest::newRow("zero of zero") << "0" << "0";
        // An empty box and text that is not a number are handled like a zero income.
        QTest::newRow("empty") << "300" << "";
        QTest::newRow("text") << "300" << "plenty";
    }
    void noIncomeHidesTheGauge()
    {
        QFETCH(QString, payments);
        QFETCH(QString, income);
        Program p;
        QWidget* w = p.open(DebtIndicator::form);
        find(w, "300", "2000");
        QCOMPARE(segments(w), 5);
        get<QLineEdit>(w, DebtIndicator::payments)->setText(payments); // not edits: only the failed Find hides
        get<QLineEdit>(w, DebtIndicator::income)->setText(income);
        click(get<QPushButton>(w, DebtIndicator::find));
        QCOMPARE(segments(w), 0);
        QCOMPARE(ratings(w), QString());
        // Only the income box is marked. The later successful Find clears that mark and brings the
        // gauge back.
        QCOMPARE(fault(w, DebtIndicator::income), QString("the monthly income must be more than 0"));
        QCOMPARE(fault(w, DebtIndicator::payments), QString());
        find(w, "300", "2000");
        QCOMPARE(segments(w), 5);
        QCOMPARE(fault(w, DebtIndicator::income), QString());
    }

    // The gauge belongs to the amounts it was found from: an edit of either hides it.
    void editHidesTheGauge_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("payments") << DebtIndicator::payments;
        QTest::newRow("income") << DebtIndicator::income;
    }
    void editHidesTheGauge()
    {
        QFETCH(QString, box);
        Program p;
        QWidget* w = p.open(DebtIndicator::form);
        find(w, "430", "2000");
        QCOMPARE(segments(w), 8);
        // A single keystroke appended to either box is enough to hide the gauge.
        QTest::keyClick(get<QLineEdit>(w, box), Qt::Key_0);
        QCOMPARE(segments(w), 0);
        QCOMPARE(ratings(w), QString());
    }

    // Amounts as a user writes them: grouped, or pasted in currency form.
    void groupedAndPastedAmounts()
    {
        Program p;
        QWidget* w = p.open(DebtIndicator::form);
        // The payments arrive by paste with a dollar sign and cents, and the income is typed with
        // a grouping comma; both read as 310 and 2000.
        paste(get<QLineEdit>(w, DebtIndicator::payments), "$310.00");
        type(get<QLineEdit>(w, DebtIndicator::income), "2,000");
        click(get<QPushButton>(w, DebtIndicator::find));
        QCOMPARE(segments(w), 6); // 15.5 %
        QCOMPARE(ratings(w), QString("M"));
    }

    void clearHidesTheGauge()
    {
        Program p;
        QWidget* w = p.open(DebtIndicator::form);
        find(w, "430", "2000");
        click(get<QPushButton>(w, DebtIndicator::clear));
        QCOMPARE(text(get<QLineEdit>(w, DebtIndicator::payments)), QString());
        QCOMPARE(text(get<QLineEdit>(w, DebtIndicator::income)), QString());
        QCOMPARE(segments(w), 0);
        QCOMPARE(ratings(w), QString());
    }

    void helpMessage()
    {
        Program p;
        QWidget* w = p.open(DebtIndicator::form);
        QString seen;
        QMessageBox::StandardButtons buttons;
        // The timer is queued before the click because a modal box waits in its own event loop.
        // The timer fires there, records the text and buttons, and accepts the box so the click
        // returns. If no modal QMessageBox is active, seen stays empty and the comparison below
        // fails.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = box->text();
                buttons = box->standardButtons();
                box->accept();
            }
        });
        click(get<QPushButton>(w, DebtIndicator::help));
        QCOMPARE(seen, QString("Total credit card and loans."));
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
};

NUMBRELLA_TEST(DebtIndicatorTest)
#include "debt_indicator_test.moc"
