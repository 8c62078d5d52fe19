// The calculator window's own rules for results: a failed computation leaves no answer of
// earlier inputs standing and marks the input at fault; a user edit clears the results of its
// group, or converts again in a live group; a solver group forgets the boxes it filled.
#include "common/calc_window.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "support/harness.h"
#include "support/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

using namespace testsupport;

namespace {

// Two inputs and three results: sum, quotient, double of the first (read strictly).
class Fixture : public ui::CalcWindow {
public:
    Fixture() : CalcWindow(6000, 3000)
    {
        a = ui::input(this, "a", QString(), ui::rect(100, 100, 1000, 300));
        b = ui::input(this, "b", QString(), ui::rect(100, 500, 1000, 300));
        sum = ui::output(this, "sum", ui::rect(2000, 100, 1000, 300));
        quotient = ui::output(this, "quotient", ui::rect(2000, 500, 1000, 300));
        twice = ui::result(this, "twice", ui::rect(2000, 900, 1000, 300));
        group = calculation.addGroup({a, b}, {sum, quotient, twice});
        live = ui::input(this, "live", QString(), ui::rect(100, 1300, 1000, 300));
        liveResult = ui::output(this, "liveResult", ui::rect(2000, 1300, 1000, 300));
        liveGroup = calculation.addLiveGroup({live}, {liveResult}, [this] {
            calculation.compute(liveGroup, [this] {
                calculation.write(liveResult, calc::formatShortest(calculation.withInputs({live}, [this] {
                    return calc::mul(calculation.value(live), 2);
                })));
            });
        });
        for (int i = 0; i < 3; ++i)
            boxes[i] = ui::input(this, qPrintable(QStringLiteral("box%1").arg(i)), QString(),
                                 ui::rect(4000, 100 + 400 * i, 1000, 300));
        solver = calculation.addSolverGroup({boxes[0], boxes[1], boxes[2]});
        clear = ui::clearButton(this, "clear", ui::rect(100, 2000, 1095, 375));
        connect(clear, &QPushButton::clicked, this, [this] {
            a->clear();
            b->clear();
            calculation.clearResults(group);
        });
    }

    bool find()
    {
        return calculation.compute(group, [this] {
            calculation.write(sum, calc::formatShortest(calculation.value(a) + calculation.value(b)));
            calculation.write(quotient, calc::formatShortest(calculation.withInputs({b}, [this] {
                return calc::div(calculation.value(a), calculation.value(b));
            })));
            calculation.write(twice, calc::formatShortest(calculation.number(a) * 2));
        });
    }
    // Fills the empty box with the sum of the others.
    void solve()
    {
        calculation.compute(solver, [this] {
            double total = 0;
            QLineEdit* empty = nullptr;
            for (QLineEdit* box : boxes) {
                if (box->text().isEmpty())
                    empty = box;
                else
                    total += calculation.value(box);
            }
            if (empty)
                calculation.write(empty, calc::formatShortest(total));
        });
    }

    QLineEdit *a, *b, *live, *boxes[3];
    QLabel *sum, *quotient, *liveResult;
    QLineEdit* twice;
    QPushButton* clear;
    int group = 0, solver = 0, liveGroup = 0;
};


// Boxes that say what they hold: a rate (more than 0, plausibly up to 40 %), a count of years
// whose failure can also be a difference, a shift that may be negative, and an entry that
// converts as the user types. Find divides by each.
class Described : public ui::CalcWindow {
public:
    Described() : CalcWindow(6000, 3000)
    {
        rate = ui::input(this, "rate", QString(), ui::rect(100, 100, 1000, 300));
        years = ui::input(this, "years", QString(), ui::rect(100, 600, 1000, 300));
        spare = ui::input(this, "spare", QString(), ui::rect(100, 1100, 1000, 300));
        shift = ui::input(this, "shift", QString(), ui::rect(1500, 100, 1000, 300));
        answer = ui::output(this, "answer", ui::rect(3000, 100, 1500, 300));
        group = calculation.addGroup({rate, years, spare, shift}, {answer});
        calculation.describe(rate, {QStringLiteral("the rate"), QStringLiteral(" %"), 0, 40});
        calculation.describe(years, {QStringLiteral("the number of years"), {}, 0, 50,
                                     QStringLiteral("the years must be more than the spare years")});
        calculation.describe(shift, {QStringLiteral("the shift")});
        live = ui::input(this, "live", QString(), ui::rect(100, 2000, 1000, 300));
        liveResult = ui::output(this, "liveResult", ui::rect(3000, 2000, 1500, 300));
        liveGroup = calculation.addLiveGroup({live}, {liveResult}, [this] {
            calculation.compute(liveGroup, [this] {
                calculation.write(liveResult, calc::formatShortest(calculation.divideBy(1, live, calculation.value(live))));
            });
        });
        calculation.describe(live, {QStringLiteral("the divisor"), {}, 0, 10});
        find = ui::findButton(this, "find", ui::rect(3000, 1100, 1095, 375));
        connect(find, &QPushButton::clicked, this, [this] {
            calculation.compute(group, [this] {
                const double r = calculation.divideBy(1, rate, calculation.number(rate));
                const double y = calculation.divideBy(1, years, calculation.number(years) - calculation.value(spare));
                calculation.write(answer, calc::formatShortest(r + y + calculation.divideBy(1, shift, calculation.value(shift))));
            });
        });
    }
    QLineEdit *rate, *years, *spare, *shift, *live;
    QLabel *answer, *liveResult;
    QPushButton* find;
    int group = 0, liveGroup = 0;
};

// A running total: Find adds the entry to the total it reads back from its own result.
class Tally : public ui::CalcWindow {
public:
    Tally() : CalcWindow(4000, 2000)
    {
        entry = ui::input(this, "entry", QString(), ui::rect(100, 100, 1000, 300));
        total = ui::result(this, "total", ui::rect(2000, 100, 1000, 300));
        group = calculation.addGroup({}, {total});
    }
    void find()
    {
        calculation.compute(group, [this] {
            calculation.write(total, calc::formatShortest(calculation.value(total) + calculation.number(entry)));
        });
    }
    QLineEdit *entry, *total;
    int group = 0;
};

// What the program says aloud (an accessible alert) for the length of a scope.
struct Listening {
    QStringList said;
    QMetaObject::Connection c = QObject::connect(ui::Announcements::instance(), &ui::Announcements::said,
                                                 [this](const QString& text) { said << text; });
    ~Listening() { QObject::disconnect(c); }
};

} // namespace

class CalcWindowTest : public QObject {
    Q_OBJECT
private slots:
    // A handler reads its own results as written, and writing a result's own text again changes
    // nothing: no text of the run's bookkeeping ever shows in a result.
    // The box at fault for a failure no step attributed to one box: the largest number by size.
    void largestBox_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("largest");
        QTest::newRow("largest") << QStringList{"1", "5", "3"} << 1;
        QTest::newRow("by size, not sign") << QStringList{"1", "5", "-7"} << 2;
        QTest::newRow("first of equal ones") << QStringList{"4", "-4", "4"} << 0;
        QTest::newRow("beyond a number counts as largest") << QStringList{"1E308", "1E400", "-1E308"} << 1;
    }
    void largestBox()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, largest);
        QWidget w;
        QList<const QLineEdit*> boxes;
        for (const QString& t : texts)
            boxes.append(new QLineEdit(t, &w));
        QCOMPARE(ui::Calculation::largest(boxes), boxes[largest]);
    }

    void handlerReadsItsOwnResults()
    {
        Tally w;
        QSignalSpy changed(w.total, &QLineEdit::textChanged);
        for (const char* typed : {"5", "2", "0"}) {
            w.entry->setText(QString::fromLatin1(typed));
            w.find();
        }
        QCOMPARE(w.total->text(), QStringLiteral("7"));
        QCOMPARE(changed.size(), 2);
        w.entry->setText(QStringLiteral("x"));
        w.find();
        QCOMPARE(w.total->text(), QString());
    }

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

    // A box that says what it holds names itself in the reason; the generic reasons stand
    // where nothing more is known.
    void reasonsInTheBoxesTerms_data()
    {
        QTest::addColumn<QStringList>("typed"); // rate, years, spare, shift
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a rate of 0 %") << QStringList{"0", "10", "", "1"} << "rate" << "the rate must be more than 0 %";
        QTest::newRow("0 years") << QStringList{"5", "0", "", "1"} << "years" << "the number of years must be more than 0";
        QTest::newRow("years empty") << QStringList{"5", "", "", "1"} << "years" << "not a number";
        QTest::newRow("as many spare years") << QStringList{"5", "3", "3", "1"} << "years"
                                             << "the years must be more than the spare years";
        QTest::newRow("a shift of 0") << QStringList{"5", "3", "", "0"} << "shift" << "the shift must not be 0";
        QTest::newRow("a rate beyond a double") << QStringList{"1E-320", "3", "", "1"} << "rate"
                                                << "too big for this calculator";
    }
    void reasonsInTheBoxesTerms()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, box);
        QFETCH(QString, reason);
        Described w;
        w.show();
        QLineEdit* boxes[] = {w.rate, w.years, w.spare, w.shift};
        for (int i = 0; i < 4; ++i)
            type(boxes[i], typed[i]);
        click(w.find);
        for (QLineEdit* b : boxes)
            QCOMPARE(fault(b), b->objectName() == box ? reason : QString());
        QCOMPARE(w.answer->text().isEmpty(), !reason.isEmpty());
    }

    // A failed Find takes the focus to the box at fault and alerts a screen reader with the
    // reason, which also stands on screen beside the box, inside the window and clear of the
    // box, until the box changes.
    void failedFindIsSaid()
    {
        Described w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        type(w.rate, QStringLiteral("0"));
        type(w.years, QStringLiteral("10"));
        type(w.shift, QStringLiteral("1"));
        w.find->setFocus();
        Listening screenReader;
        QTest::keyClick(w.find, Qt::Key_Space);
        const QString reason = QStringLiteral("the rate must be more than 0 %");
        QCOMPARE(QApplication::focusWidget(), w.rate);
        QCOMPARE(screenReader.said, QStringList{reason});
        QCOMPARE(w.rate->accessibleDescription(), reason);
        QLabel* note = ui::markNote(w.rate);
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), reason);
        const QRect at(note->mapTo(&w, QPoint(0, 0)), note->size());
        QVERIFY(w.rect().contains(at));
        QVERIFY(!at.intersects(w.rate->geometry()));
        QVERIFY(note->width() >= note->fontMetrics().horizontalAdvance(reason));

        // Enter in a box presses Find: the same.
        type(w.years, QStringLiteral("0"));
        type(w.rate, QStringLiteral("5"));
        QVERIFY(!ui::markNote(w.rate));
        w.rate->setFocus();
        pressKey(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.years);
        QCOMPARE(fault(w.years), QStringLiteral("the number of years must be more than 0"));

        type(w.years, QStringLiteral("2"));
        QVERIFY(!ui::markNote(w.years));
        QVERIFY(w.years->accessibleDescription().isEmpty());
        click(w.find);
        QCOMPARE(w.answer->text(), QStringLiteral("1.7"));
    }

    // A computation that runs as the user types marks the box but moves nothing and alerts no
    // one.
    void failureAsTheUserTypesStaysQuiet()
    {
        Described w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.live->setFocus();
        Listening screenReader;
        QTest::keyClicks(w.live, QStringLiteral("0"));
        QCOMPARE(fault(w.live), QStringLiteral("the divisor must be more than 0"));
        QVERIFY(ui::markNote(w.live));
        QCOMPARE(QApplication::focusWidget(), w.live);
        QVERIFY(screenReader.said.isEmpty());
        QTest::keyClicks(w.live, QStringLiteral(".5"));
        QCOMPARE(fault(w.live), QString());
        QCOMPARE(w.liveResult->text(), QStringLiteral("2"));
    }

    // Where the locale's grouping reading of a box differs from the plain one and lies outside
    // what the box plausibly holds, a notice tells how it was read; the answer stands.
    void readingsTold_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("answer");
        const QString nnbsp(QChar(0x202F));
        QTest::newRow("de 6.875 is grouped") << "de_DE" << "6.875" << "read as 6" + nnbsp + "875 %" << "0,200145454545455";
        QTest::newRow("de 6,875") << "de_DE" << "6,875" << "" << "0,345454545454545";
        QTest::newRow("de 12.5") << "de_DE" << "12.5" << "" << "0,28";
        QTest::newRow("de 1.000 is 1000 %") << "de_DE" << "1.000" << "read as 1" + nnbsp + "000 %" << "0,201";
        QTest::newRow("en 6,875") << "en_US" << "6,875" << "read as 6" + nnbsp + "875 %" << "0.200145454545455";
        QTest::newRow("en 6.875 reads one way") << "en_US" << "6.875" << "" << "0.345454545454545";
        QTest::newRow("en 10,000") << "en_US" << "10,000" << "read as 10" + nnbsp + "000 %" << "0.2001";
    }
    void readingsTold()
    {
        QFETCH(QString, locale);
        QFETCH(QString, rate);
        QFETCH(QString, notice);
        QFETCH(QString, answer);
        LocaleScope scope(locale);
        Described w;
        w.show();
        type(w.years, QStringLiteral("10"));
        type(w.shift, QStringLiteral("10"));
        typeOrPaste(w.rate, rate);
        Listening screenReader;
        click(w.find);
        QCOMPARE(screenReader.said, notice.isEmpty() ? QStringList() : QStringList{notice});
        QCOMPARE(w.answer->text(), answer);
        QCOMPARE(w.rate->property(ui::NoticeProperty).toString(), notice);
        QCOMPARE(fault(w.rate), QString());
        if (notice.isEmpty()) {
            QVERIFY(!ui::markNote(w.rate));
            return;
        }
        QCOMPARE(w.rate->toolTip(), notice);
        QCOMPARE(w.rate->accessibleDescription(), notice);
        QLabel* note = ui::markNote(w.rate);
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), notice);
        QVERIFY(!w.rate->styleSheet().isEmpty());
        // A fault's red differs from a notice's amber.
        type(w.years, QStringLiteral("0"));
        click(w.find);
        QVERIFY(w.years->styleSheet() != w.rate->styleSheet());
        QVERIFY(note->palette().color(QPalette::Window) != ui::markNote(w.years)->palette().color(QPalette::Window));
        // The notice goes with the text it told of.
        QTest::keyClick(w.rate, Qt::Key_Backspace);
        QVERIFY(!ui::markNote(w.rate));
        QVERIFY(w.rate->property(ui::NoticeProperty).isNull());
        QVERIFY(w.rate->styleSheet().isEmpty());
        QVERIFY(w.rate->toolTip().isEmpty());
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

using namespace calc;
