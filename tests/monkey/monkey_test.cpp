// Every window of the catalogue, many rounds of random input: texts of every kind typed into
// every input, every button, option and check box pressed, every tab shown. The program must
// never crash or hang, and no result may read "inf" or "nan".
#include "shell/catalogue.h"
#include "support/harness.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

using namespace testsupport;

namespace {

// Pools the texts the monkey types: the fixed list, then one string of ten thousand nines appended
// last.
QStringList monkeyTexts()
{
    QStringList t = {"",          " ",         "   ",       "0",        "-0",       "1",
                     "-1",        "2",         "12",        "0.5",      ".5",       "-.5",
                     "3.14159",   "100000",    "1E308",     "-1E308",   "1E-320",   "1e999",
                     "NaN",       "nan",       "inf",       "-Infinity", "abc",     "12abc",
                     "$1,234.50", "1,234.50",  "1.234,50",  "1 234,50", "(5)",      "--5",
                     "+-3",       "1.5.5",     "9999999999999999999999", "32767",  "32768",
                     "-32768",    "255",       "256",       "1/2",      "3 1/4",    "2^3",
                     "\u00e9\u00e8\u4e2d\u6587", "\u0661\u0662\u0663", "\t", "\r\n", "\x01\x02",
                     "0.0000001", "180",       "90",        "45",       "1E15",     "-273.16"};
    t << QString(10000, QChar(u'9'));
    return t;
}

const QRegularExpression& badText()
{
    // Matches "inf" or "nan" in any case only where no letter stands either side. For example,
    // "-inf" and "x = NaN" match, while "Infinity" and "banana" do not. Static, so it is compiled
    // once and shared by every check.
    static const QRegularExpression re(QStringLiteral("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Closes any message box that a handler shows, so the monkey keeps going.
class ModalCloser : public QObject {
public:
    // Every 5 ms the timer shuts whatever modal window is active: a message box is answered Ok,
    // any other is closed. It fires from the event loop, so it also reaches boxes opened inside a
    // click's own nested loop.
    ModalCloser()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                if (auto* box = qobject_cast<QMessageBox*>(m))
                    box->done(QMessageBox::Ok);
                else
                    m->close();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// Only labels, line edits and plain text edits give text; every other widget gives an empty
// string, which never matches badText.
QString shownText(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    return QString();
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    // Clears stored settings first, so earlier runs cannot change what the windows load.
    void initTestCase() { clearSettings(); }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("form");
        // Only forms for which isCalculator holds get a row.
        for (const shell::Form& f : shell::forms())
            if (shell::isCalculator(f))
                QTest::newRow(f.name) << QString::fromLatin1(f.name);
    }

    void everyWindow()
    {
        QFETCH(QString, form);
        // Declared before the Program, so it is destroyed after it and still closes any box shown
        // while the program shuts down.
        ModalCloser closer;
        Program p;
        // The seed mixes the form's name into a fixed constant, so each form gets its own sequence
        // of choices.
        QRandomGenerator rng(0x5EED ^ quint32(qHash(form)));
        const QStringList texts = monkeyTexts();
        qint64 slowest = 0;
        QString slowestAction;
        // Twelve rounds; open is called every round, and the window is closed after rounds 3, 7
        // and 11.
        for (int round = 0; round < 12; ++round) {
            QWidget* w = p.open(form);
            QVERIFY2(w, "the window did not open");
            // Random texts into every input.
            for (QLineEdit* e : w->findChildren<QLineEdit*>())
                if (!e->isReadOnly() && e->isEnabled())
                    e->setText(texts.at(rng.bounded(int(texts.size()))));
            // Show a random page of every tab control.
            for (QTabWidget* t : w->findChildren<QTabWidget*>())
                if (t->count() > 0)
                    t->setCurrentIndex(rng.bounded(t->count()));
            // Press every button, option and check box in a random order (but not Close).
            QList<QPointer<QAbstractButton>> buttons;
            // Guarded pointers, so a button deleted by an earlier click reads as null and is
            // skipped.
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                buttons << b;
            // Shuffles in place: each position from the last down to 1 swaps with a random one at
            // or before it. With three buttons, index 2 swaps with 0–2, then index 1 with 0–1.
            for (int i = int(buttons.size()) - 1; i > 0; --i)
                buttons.swapItemsAt(i, rng.bounded(i + 1));
            for (const auto& b : buttons) {
                if (!b || !b->isEnabled())
                    continue;
                const QString caption = b->text().trimmed();
                // The trimmed caption is compared, so " Close " is also left alone.
                if (caption == QLatin1String("Close") || caption == QLatin1String("Exit"))
                    continue;
                QElapsedTimer clock;
                clock.start();
                // The handler runs within click, so the time includes any modal loop until the
                // closer ends it.
                b->click();
                const qint64 ms = clock.elapsed();
                if (ms > slowest) {
                    slowest = ms;
                    slowestAction = b->objectName();
                }
                // A failed check returns from the test, ending every remaining round.
                QVERIFY2(ms < 1000, qPrintable("a handler took too long: " + b->objectName()));
                // find rather than open, so a window the handler closed is not reopened; break
                // leaves only this round's button loop.
                QWidget* now = p.find(form);
                if (!now)
                    break; // the window closed itself
                for (QWidget* out : now->findChildren<QWidget*>()) {
                    const QString t = shownText(out);
                    // Editable line edits hold what the monkey typed, which may be "inf" itself;
                    // read-only ones are checked as results.
                    if (auto* e = qobject_cast<QLineEdit*>(out); e && !e->isReadOnly())
                        continue; // what the monkey typed
                    QVERIFY2(!badText().match(t).hasMatch(),
                             qPrintable(QStringLiteral("%1 shows \"%2\" after %3")
                                            .arg(out->objectName(), t.left(60), b->objectName())));
                }
            }
            settle();
            // Every few rounds close the window, so loads run again as well.
            if (round % 4 == 3)
                p.main()->closeAll();
            // Lets a closeAll finish before the next round opens the window again.
            settle();
        }
        qInfo("%s: slowest handler %s took %lld ms", qPrintable(form), qPrintable(slowestAction),
              slowest);
    }
};

NUMBRELLA_TEST(MonkeyTest)
#include "monkey_test.moc"
