// Results are drawn whole, smaller, or shortened at their end; never cut, scrolled or broken
// into another number. First the mechanism on small result boxes and labels, then every result
// of every window filled with the longest texts the formulas give.
#include "common/result_fit.h"
#include "common/ui.h"
#include "shell/catalogue.h"
#include "support/harness.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTabWidget>

#include <optional>

using namespace testsupport;

namespace {

// The longest texts of each kind: money at 15 digits with grouping, an exponent form, a mixed
// fraction, a plain 15-digit decimal, and a number with its unit in words.
const QStringList LongTexts = {
    QStringLiteral("-$733,764,573,879,378,000.00"),
    QStringLiteral("-1.23456789012345E-300"),
    QStringLiteral("-1234567 1234566/7654321"),
    QStringLiteral("-0.260416666666667"),
    QStringLiteral("-733,764,573,879,378,000 cubic centimeters"),
};

bool shrunk(const QWidget* w, const QFont& base)
{
    return ui::drawnFont(w).pointSizeF() < base.pointSizeF();
}

} // namespace

class Fit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // One box and one label of the windows' usual size and font, written as the program writes.
    void fixture_data()
    {
        QTest::addColumn<bool>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("shortened");
        for (bool label : {false, true}) {
            const char* kind = label ? "label" : "box";
            QTest::addRow("%s: fits", kind) << label << "1,234.56" << false << false;
            QTest::addRow("%s: 15 digits, smaller", kind) << label << "33.3333333333333" << true << false;
            QTest::addRow("%s: money, shortened", kind) << label << LongTexts[0] + LongTexts[0] << true << true;
        }
    }
    void fixture()
    {
        QFETCH(bool, label);
        QFETCH(QString, text);
        QFETCH(bool, smaller);
        QFETCH(bool, shortened);
        QWidget window;
        window.resize(300, 100);
        const QFont base = ui::font();
        const QRect place = ui::rect(120, 120, 1500, 285);
        QWidget* result = label ? static_cast<QWidget*>(ui::output(&window, "result", place))
                                : ui::result(&window, "result", place);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        ui::setShown(result, text);
        QCOMPARE(testsupport::text(result), text); // the widget keeps the whole text
        if (auto* box = qobject_cast<QLineEdit*>(result); box && smaller)
            QCOMPARE(box->cursorPosition(), 0); // shown from its first character
        const QString fault = drawnFault(result);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(shrunk(result, base), smaller);
        QCOMPARE(ui::drawnText(result) != text, shortened);
        QCOMPARE(ui::drawnFont(result).pointSizeF() == ui::MinimumPoints, shortened);
        QCOMPARE(result->toolTip(), smaller ? text : QString());
        // What a screen reader reads and what is copied is the whole text.
        QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Value), text);
        result->setFocus(Qt::TabFocusReason);
        settle();
        QCOMPARE(result->hasFocus(), true);
        if (auto* box = qobject_cast<QLineEdit*>(result))
            box->selectAll();
        else
            static_cast<QLabel*>(result)->setSelection(0, int(text.size()));
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);

        // Emptied, it is back at its own font without a tooltip.
        ui::clearShown(result);
        QCOMPARE(ui::drawnFont(result).pointSizeF(), base.pointSizeF());
        QCOMPARE(result->toolTip(), QString());
    }

    // Written directly (not through a calculation), refitted before it is drawn; a font the
    // form sets later is the one fitted from; a wider box needs less shrinking.
    void directWritesAndChanges()
    {
        QWidget window;
        window.resize(400, 100);
        QLabel* label = ui::output(&window, "result", ui::rect(120, 120, 1215, 285));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        label->setText(QStringLiteral("0.260416666666667"));
        (void)window.grab();
        QVERIFY(ui::drawnFont(label).pointSizeF() < ui::font().pointSizeF());
        QCOMPARE(drawnFault(label), QString());

        label->setFont(ui::font(QStringLiteral("Arial"), 12, true));
        QVERIFY(ui::drawnFont(label).pointSizeF() < 12);
        QVERIFY(ui::drawnFont(label).bold());
        QCOMPARE(drawnFault(label), QString());

        label->resize(380, label->height());
        QCOMPARE(ui::drawnFont(label).pointSizeF(), 12.0);
        QCOMPARE(label->toolTip(), QString());
    }

    // A wrapping label keeps a number, an exponent form or a fraction on one line, and wraps a
    // sentence between its words where it is tall enough.
    void wrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("exponent form") << "1.29453825995047E+17" << false;
        QTest::newRow("mixed fraction") << "-1234567 1234566/7654321" << false;
        QTest::newRow("money") << "$1,234,567,890.12" << false;
        QTest::newRow("sentence") << "no triangle has these values" << true;
    }
    void wrapping()
    {
        QFETCH(QString, text);
        QFETCH(bool, wraps);
        QWidget window;
        window.resize(300, 200);
        QLabel* label = ui::output(&window, "result", ui::rect(120, 120, 1500, 600));
        label->setWordWrap(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ui::setShown(label, text);
        QCOMPARE(label->wordWrap(), wraps);
        QCOMPARE(drawnFault(label), QString());
        ui::setShown(label, QStringLiteral("one two three"));
        QVERIFY(label->wordWrap()); // built to wrap, it wraps sentences again
    }

    // A box the program writes into shows its text whole from its beginning while the user is
    // elsewhere, and again once the user leaves it; while the user types, it keeps its font.
    void inputFromStart()
    {
        QWidget window;
        window.resize(300, 100);
        QLineEdit* box = ui::input(&window, "box", QString(), ui::rect(120, 120, 1215, 285));
        QLineEdit* other = ui::input(&window, "other", QString(), ui::rect(120, 500, 1215, 285));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        other->setFocus();
        box->setText(QStringLiteral("1234567890.1234"));
        QCOMPARE(box->cursorPosition(), 0);
        QCOMPARE(drawnFault(box), QString());
        QVERIFY(shrunk(box, ui::font()));
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_5);
        QCOMPARE(ui::drawnFont(box).pointSizeF(), ui::font().pointSizeF());
        other->setFocus(Qt::TabFocusReason);
        settle();
        QCOMPARE(drawnFault(box), QString());
    }

    // A fault's reason on a shrunk box stays its tooltip while the box is fitted anew.
    void faultTipStays()
    {
        QWidget window;
        window.resize(300, 100);
        QLineEdit* box = ui::input(&window, "box", QString(), ui::rect(120, 120, 1215, 285));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setText(QStringLiteral("1234567890.1234"));
        QCOMPARE(box->toolTip(), box->text());
        ui::markFault(box, QStringLiteral("too big for this calculator"));
        box->resize(box->width() - 10, box->height());
        QCOMPARE(drawnFault(box), QString());
        QCOMPARE(box->toolTip(), QStringLiteral("too big for this calculator"));
        box->setText(QStringLiteral("12"));
        QCOMPARE(box->toolTip(), QString());
    }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("form");
        for (const shell::Form& f : shell::forms())
            QTest::newRow(f.name) << QString::fromLatin1(f.name);
    }
    // Every result and box of every window and tab page (boxes too are written by the program:
    // a solved side, a principal in money form), filled with each long text in turn.
    void everyWindow()
    {
        QFETCH(QString, form);
        if (!program_)
            program_.emplace();
        QWidget* w = program_->open(form);
        QVERIFY2(w, qPrintable(form + QStringLiteral(" did not open")));
        settle();
        QStringList faults;
        auto readPage = [&] {
            for (QWidget* r : w->findChildren<QWidget*>()) {
                if (!(r->property(ui::ResultProperty).toBool() || qobject_cast<QLineEdit*>(r))
                    || !r->isVisibleTo(w))
                    continue;
                const QString before = text(r);
                for (const QString& sample : LongTexts) {
                    ui::setShown(r, sample);
                    const QString fault = drawnFault(r);
                    if (!fault.isEmpty() && !faults.contains(fault))
                        faults << fault;
                }
                ui::setShown(r, before);
            }
        };
        readPage();
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                settle();
                readPage();
            }
            tabs->setCurrentIndex(current);
        }
        program_->main()->closeAll();
        settle();
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("in %1:\n  ").arg(form)
                                              + faults.join(QStringLiteral("\n  "))));
    }

    void cleanupTestCase() { program_.reset(); }

private:
    std::optional<Program> program_;
};

NUMBRELLA_TEST(Fit)
#include "fit_test.moc"
