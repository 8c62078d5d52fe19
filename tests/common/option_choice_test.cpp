// An option computes when it becomes chosen, whichever way it is chosen: the mouse, Space, the
// arrows, or an accessibility tool's Toggle or Press action. It computes once per choice, again
// on a click while already chosen, and never when the program or another option unchecks it.
#include "common/ui.h"
#include "support/harness.h"
#include "conversions/forms.h"
#include "energy/forms.h"
#include "finance/forms.h"
#include "numbers/forms.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>

using namespace testsupport;

namespace {

// Chooses an option as the way says: "mouse", "space", "toggle" or "press" (the accessible
// actions; Press clicks after a short delay, as it shows the button pressed first).
void choose(QAbstractButton* o, const QString& way)
{
    if (way == QLatin1String("mouse")) {
        click(o);
    } else if (way == QLatin1String("space")) {
        QTest::keyClick(o, Qt::Key_Space);
    } else {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
        QVERIFY(a && a->actionInterface());
        const QString action = way == QLatin1String("toggle") ? QAccessibleActionInterface::toggleAction()
                                                              : QAccessibleActionInterface::pressAction();
        if (action == QAccessibleActionInterface::toggleAction())
            QVERIFY(a->actionInterface()->actionNames().contains(action));
        a->actionInterface()->doAction(action);
    }
    settle();
}

const QStringList Ways{"mouse", "space", "toggle", "press"};

// Three options in one exclusive group, each counting the runs of its computation. The counts
// are declared first, so that they outlive the options that count into them.
struct ThreeOptions {
    std::array<int, 3> runs{};
    QWidget host;
    std::array<QRadioButton*, 3> options{};

    ThreeOptions()
    {
        for (int i = 0; i < 3; ++i) {
            options[i] = new QRadioButton(QStringLiteral("Option %1").arg(i), &host);
            options[i]->move(0, 30 * i);
            ui::onChosen(options[i], &host, [this, i] { ++runs[i]; });
        }
    }
};

} // namespace

class OptionChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // Three options in one exclusive group, the first chosen by the program as a preset: how
    // often each way of choosing runs the computation.
    void runsOncePerChoice_data()
    {
        QTest::addColumn<QString>("way");
        for (const QString& way : Ways)
            QTest::newRow(qPrintable(way)) << way;
    }
    void runsOncePerChoice()
    {
        QFETCH(QString, way);
        ThreeOptions group;
        auto& [runs, host, options] = group;
        options[0]->setChecked(true); // the program's own choice runs it, as any choice does
        QCOMPARE(runs, (std::array<int, 3>{1, 0, 0}));
        host.show();

        choose(options[1], way); // unchecks the first: that runs nothing
        QTRY_VERIFY(options[1]->isChecked());
        QTRY_COMPARE(runs, (std::array<int, 3>{1, 1, 0}));
        QVERIFY(!options[0]->isChecked());

        // Chosen already: a click runs it again (the entries may have changed), a Toggle
        // changes nothing and runs nothing.
        choose(options[1], way);
        QTRY_COMPARE(runs[1], way == QLatin1String("toggle") ? 1 : 2);
        QVERIFY(options[1]->isChecked());

        const std::array<int, 3> before = runs;
        ui::uncheckAll({options[0], options[1], options[2]});
        QVERIFY(!options[1]->isChecked());
        QCOMPARE(runs, before);
    }

    // The arrows move the choice along the group, computing at each step.
    void arrowsChoose()
    {
        ThreeOptions group;
        auto& [runs, host, options] = group;
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        click(options[0]);
        options[0]->setFocus();
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Down);
        QVERIFY(options[2]->isChecked());
        QCOMPARE(runs, (std::array<int, 3>{1, 1, 1}));
        pressKey(Qt::Key_Up);
        QVERIFY(options[1]->isChecked());
        QCOMPARE(runs, (std::array<int, 3>{1, 2, 1}));
    }

    // Every window whose options compute: each way of choosing gives what the mouse gives.
    void windowsCompute_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("way");
        struct Row {
            const char *name, *form;
            QStringList fields;
            const char *option, *result, *expected;
        };
        const Row rows[] = {
            {"English to Metric",
             EnglishToMetric::form,
             {typed(EnglishToMetric::entry, "212")},
             EnglishToMetric::fahrenheitToCelsius,
             EnglishToMetric::result,
             "100.00"},
            {"Computer",
             ComputerUnits::form,
             {typed(ComputerUnits::entry, "1")},
             ComputerUnits::gigabyteToKilobyte,
             ComputerUnits::result,
             "1048576"},
            {"Remodeling Value",
             RemodelingValue::form,
             {typed(RemodelingValue::presentValue, "150000"), typed(RemodelingValue::cost, "20000")},
             RemodelingValue::majorKitchen,
             RemodelingValue::value,
             "$167,400.00"},
            {"Download Time",
             DownloadTime::form,
             {typed(DownloadTime::size, "100")},
             DownloadTime::mbps15,
             DownloadTime::seconds,
             "53"},
            {"Fraction Arithmetic",
             FractionArithmetic::form,
             {typed(FractionArithmetic::firstNumerator, "1"), typed(FractionArithmetic::firstDenominator, "2"),
              typed(FractionArithmetic::secondNumerator, "1"), typed(FractionArithmetic::secondDenominator, "4")},
             FractionArithmetic::add,
             FractionArithmetic::decimal,
             "0.75"},
            {"Expansion",
             Expansion::form,
             {typed(Expansion::linearSize, "100"), typed(Expansion::linearChange, "50")},
             Expansion::linearSteel,
             Expansion::linearResult,
             "100.330"},
            // The list of appliances writes the wattage into the appliance cost window.
            {"Wattage Table", WattageTable::form, {}, WattageTable::appliances[2], ApplianceCost::wattage, "350"},
        };
        for (const Row& r : rows)
            for (const QString& way : Ways)
                QTest::addRow("%s, %s", r.name, qPrintable(way))
                    << r.form << r.fields << r.option << r.result << r.expected << way;
    }
    void windowsCompute()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, fields);
        QFETCH(QString, option);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        QFETCH(QString, way);
        Program p;
        QWidget* w = nullptr;
        QWidget* resultWindow = nullptr;
        if (form == QLatin1String(WattageTable::form)) {
            resultWindow = p.open(ApplianceCost::form);
            QVERIFY(resultWindow);
            click(get<QLabel>(resultWindow, ApplianceCost::table)); // "Table"
            w = p.find(form);
        } else {
            w = resultWindow = p.open(form);
        }
        QVERIFY(w);
        fill(w, fields);
        choose(get<QAbstractButton>(w, option), way);
        QTRY_COMPARE(text(get<QWidget>(resultWindow, result)), expected);
    }

    // The download time's unit box is an input too: ticked however, the time follows it.
    void unitBoxComputes_data() { runsOncePerChoice_data(); }
    void unitBoxComputes()
    {
        QFETCH(QString, way);
        Program p;
        QWidget* w = p.open(DownloadTime::form);
        type(get<QLineEdit>(w, DownloadTime::size), "500");
        click(get<QRadioButton>(w, DownloadTime::mbps15));
        QCOMPARE(text(get<QLineEdit>(w, DownloadTime::minutes)), QString("4"));
        QCOMPARE(text(get<QLineEdit>(w, DownloadTime::seconds)), QString("27"));
        auto* kilobytes = get<QCheckBox>(w, DownloadTime::kilobytes);
        choose(kilobytes, way);
        QTRY_VERIFY(kilobytes->isChecked());
        QTRY_COMPARE(text(get<QLineEdit>(w, DownloadTime::seconds)), QString("0.260416666666667"));
        QCOMPARE(text(get<QLineEdit>(w, DownloadTime::minutes)), QString());
        QVERIFY(!get<QCheckBox>(w, DownloadTime::megabytes)->isEnabled());
        choose(kilobytes, way);
        QTRY_VERIFY(!kilobytes->isChecked());
        QTRY_COMPARE(text(get<QLineEdit>(w, DownloadTime::seconds)), QString("27"));
        QVERIFY(get<QCheckBox>(w, DownloadTime::megabytes)->isEnabled());
    }
};

NUMBRELLA_TEST(OptionChoiceTest)
#include "option_choice_test.moc"
