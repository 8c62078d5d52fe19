// The calculator window's own rules for results: a failed computation leaves no answer of
// earlier inputs standing and marks the input at fault; a user edit clears the results of its
// group, or converts again in a live group; a solver group forgets the boxes it filled.
#include "common/calc_window.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "support/harness.h"
#include "support/testmain.h"

#include <QLabel>
#include <QLineEdit>

using namespace testsupport;

namespace {

// Two inputs and three results: sum, quotient, double of the first (read strictly).
class Fixture : public calc::CalcWindow {
public:
    Fixture() : CalcWindow(6000, 3000)
    {
        a = ui::input(this, "a", QString(), ui::rect(100, 100, 1000, 300));
        b = ui::input(this, "b", QString(), ui::rect(100, 500, 1000, 300));
        sum = ui::output(this, "sum", ui::rect(2000, 100, 1000, 300));
        quotient = ui::output(this, "quotient", ui::rect(2000, 500, 1000, 300));
        twice = ui::result(this, "twice", ui::rect(2000, 900, 1000, 300));
        group = addGroup({a, b}, {sum, quotient, twice});
        live = ui::input(this, "live", QString(), ui::rect(100, 1300, 1000, 300));
        liveResult = ui::output(this, "liveResult", ui::rect(2000, 1300, 1000, 300));
        liveGroup = addLiveGroup({live}, {liveResult}, [this] {
            compute(liveGroup, [this] {
                liveResult->setText(calc::format_shortest(blame(live, [this] { return calc::mul(value(live), 2); })));
            });
        });
        for (int i = 0; i < 3; ++i)
            boxes[i] = ui::input(this, qPrintable(QStringLiteral("box%1").arg(i)), QString(),
                                 ui::rect(4000, 100 + 400 * i, 1000, 300));
        solver = addSolverGroup({boxes[0], boxes[1], boxes[2]});
        clear = ui::clearButton(this, "clear", ui::rect(100, 2000, 1095, 375));
        connect(clear, &QPushButton::clicked, this, [this] {
            a->clear();
            b->clear();
            clearResults(group);
        });
    }

    bool find()
    {
        return compute(group, [this] {
            sum->setText(calc::format_shortest(value(a) + value(b)));
            quotient->setText(calc::format_shortest(blame(b, [this] { return calc::div(value(a), value(b)); })));
            twice->setText(calc::format_shortest(number(a) * 2));
        });
    }
    // Fills the empty box with the sum of the others.
    void solve()
    {
        compute(solver, [this] {
            QList<QLineEdit*> wrote;
            double total = 0;
            QLineEdit* empty = nullptr;
            for (QLineEdit* box : boxes) {
                if (box->text().isEmpty())
                    empty = box;
                else
                    total += value(box);
            }
            if (empty) {
                empty->setText(calc::format_shortest(total));
                wrote.append(empty);
            }
            setFilled(solver, wrote);
        });
    }

    QLineEdit *a, *b, *live, *boxes[3];
    QLabel *sum, *quotient, *liveResult;
    QLineEdit* twice;
    QPushButton* clear;
    int group = 0, solver = 0, liveGroup = 0;
};

} // namespace

class CalcWindowTest : public QObject {
    Q_OBJECT
private slots:
    void failureClearsWhatItDidNotWrite_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("quotient");
        QTest::addColumn<QString>("faultA");
        QTest::addColumn<QString>("faultB");
        QTest::newRow("division by zero") << "6" << "0" << "6" << "" << "" << "cannot divide by zero";
        QTest::newRow("not a number") << "6 ft" << "3" << "9" << "2" << "not a number" << "";
        QTest::newRow("huge") << "1E308" << "1E-308" << "1E+308" << "" << "" << "too big for this calculator";
    }
    void failureClearsWhatItDidNotWrite()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, sum);
        QFETCH(QString, quotient);
        QFETCH(QString, faultA);
        QFETCH(QString, faultB);
        Fixture w;
        w.show();
        type(w.a, QStringLiteral("1"));
        type(w.b, QStringLiteral("1"));
        QVERIFY(w.find());
        QCOMPARE(w.twice->text(), QStringLiteral("2"));
        // Written by the program, so nothing is cleared before the run.
        w.a->setText(a);
        w.b->setText(b);
        QVERIFY(!w.find());
        QCOMPARE(w.sum->text(), sum);
        QCOMPARE(w.quotient->text(), quotient);
        QCOMPARE(w.twice->text(), QString());
        QCOMPARE(fault(w.a), faultA);
        QCOMPARE(fault(w.b), faultB);
        QCOMPARE(w.a->toolTip(), faultA);
        QCOMPARE(w.b->toolTip(), faultB);
    }

    // A result the failing run wrote again with the text it already showed is still its answer.
    void sameTextWrittenAgainStays()
    {
        Fixture w;
        w.show();
        type(w.a, QStringLiteral("4"));
        type(w.b, QStringLiteral("2"));
        QVERIFY(w.find());
        w.a->setText(QStringLiteral("6"));
        w.b->setText(QStringLiteral("0"));
        QVERIFY(!w.find());
        QCOMPARE(w.sum->text(), QStringLiteral("6"));
        QCOMPARE(w.quotient->text(), QString());
        QCOMPARE(w.twice->text(), QString());
        // A run that succeeds leaves what it did not write as it was, without any trace.
        w.b->setText(QStringLiteral("3"));
        QVERIFY(w.find());
        QCOMPARE(w.quotient->text(), QStringLiteral("2"));
    }

    void markLastsUntilTheBoxChanges()
    {
        Fixture w;
        w.show();
        type(w.a, QStringLiteral("abc"));
        type(w.b, QStringLiteral("2"));
        QVERIFY(!w.find());
        QCOMPARE(fault(w.a), QStringLiteral("not a number"));
        QVERIFY(!w.a->styleSheet().isEmpty());
        type(w.a, QStringLiteral("5"));
        QCOMPARE(fault(w.a), QString());
        QVERIFY(w.a->styleSheet().isEmpty());
        QVERIFY(w.a->toolTip().isEmpty());
        QVERIFY(w.find());
        QCOMPARE(w.twice->text(), QStringLiteral("10"));
    }

    // Clear takes the mark off a box it empties, also one that was empty already.
    void clearTakesMarksAway()
    {
        Fixture w;
        w.show();
        type(w.b, QStringLiteral("2"));
        QVERIFY(!w.find());
        QCOMPARE(fault(w.a), QStringLiteral("not a number"));
        click(w.clear);
        QCOMPARE(fault(w.a), QString());
        QVERIFY(w.a->styleSheet().isEmpty());
    }

    void userEditClearsResultsProgramWriteDoesNot()
    {
        Fixture w;
        w.show();
        type(w.a, QStringLiteral("4"));
        type(w.b, QStringLiteral("2"));
        QVERIFY(w.find());
        w.b->setText(QStringLiteral("8"));
        QCOMPARE(w.sum->text(), QStringLiteral("6"));
        QTest::keyClick(w.b, Qt::Key_Backspace);
        QCOMPARE(w.sum->text(), QString());
        QCOMPARE(w.quotient->text(), QString());
        QCOMPARE(w.twice->text(), QString());
        QCOMPARE(w.a->text(), QStringLiteral("4")); // inputs stay
    }

    void liveGroupConvertsAsTheUserTypes()
    {
        Fixture w;
        w.show();
        type(w.live, QStringLiteral("5"));
        QCOMPARE(w.liveResult->text(), QStringLiteral("10"));
        QTest::keyClicks(w.live, QStringLiteral("0"));
        QCOMPARE(w.liveResult->text(), QStringLiteral("100"));
        // A conversion that fails as the user types marks the entry at once.
        type(w.live, QStringLiteral("1E308"));
        QCOMPARE(w.liveResult->text(), QString());
        QCOMPARE(fault(w.live), QStringLiteral("too big for this calculator"));
        QTest::keyClick(w.live, Qt::Key_Backspace);
        QCOMPARE(fault(w.live), QString());
        QCOMPARE(w.liveResult->text(), QStringLiteral("2E+30"));
    }

    void solverForgetsTheBoxesItFilled()
    {
        Fixture w;
        w.show();
        type(w.boxes[0], QStringLiteral("3"));
        type(w.boxes[1], QStringLiteral("4"));
        w.solve();
        QCOMPARE(w.boxes[2]->text(), QStringLiteral("7"));
        // Editing a given box clears the filled one, so the next solve starts from the givens.
        type(w.boxes[1], QStringLiteral("8"));
        QCOMPARE(w.boxes[2]->text(), QString());
        w.solve();
        QCOMPARE(w.boxes[2]->text(), QStringLiteral("11"));
        // Editing the filled box makes it the user's: it stays, another box is solved.
        type(w.boxes[2], QStringLiteral("20"));
        QCOMPARE(w.boxes[2]->text(), QStringLiteral("20"));
        w.boxes[1]->clear();
        w.solve();
        QCOMPARE(w.boxes[1]->text(), QStringLiteral("23"));
        QCOMPARE(w.boxes[2]->text(), QStringLiteral("20"));
    }
};

NUMBRELLA_TEST(CalcWindowTest)
#include "calc_window_test.moc"
