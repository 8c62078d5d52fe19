// An option computes when it becomes chosen, whichever way it is chosen: the mouse, Space, the
// arrows, or an accessibility tool's Toggle or Press action. It computes once per choice, again
// on a click while already chosen, and never when the program or another option unchecks it.
#include "common/ui.h"
#include "support/harness.h"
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
    void runs_once_per_choice_data()
    {
        QTest::addColumn<QString>("way");
        for (const QString& way : Ways)
            QTest::newRow(qPrintable(way)) << way;
    }
    void runs_once_per_choice()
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
    void arrows_choose()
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
    void windows_compute_data()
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
            {"English to Metric", "Form30", {"Text1=212"}, "Option15", "Label3", "100.00"},
            {"Computer", "CompFrm", {"Text1=1"}, "Option15", "Label4", "1048576"},
            {"Remodeling Value", "Form3", {"Text1=150000", "Text2=20000"}, "Option1", "Label1", "$167,400.00"},
            {"Download Time", "DLtime", {"Text1=100"}, "Option1", "Text2", "53"},
            {"Fraction Arithmetic", "Form15", {"Text1=1", "Text2=2", "Text3=1", "Text4=4"}, "Option1", "Label3",
             "0.75"},
            {"Expansion", "Form7", {"Text1=100", "Text2=50"}, "Option8", "Text6", "100.330"},
            // The list of appliances writes the wattage into the appliance cost window.
            {"Wattage Table", "watts", {}, "Option3", "Text2", "350"},
        };
        for (const Row& r : rows)
            for (const QString& way : Ways)
                QTest::addRow("%s, %s", r.name, qPrintable(way))
                    << r.form << r.fields << r.option << r.result << r.expected << way;
    }
    void windows_compute()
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
        if (form == QLatin1String("watts")) {
            resultWindow = p.open("Form12");
            QVERIFY(resultWindow);
            click(get<QLabel>(resultWindow, "Label4")); // "Table"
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
    void unit_box_computes_data() { runs_once_per_choice_data(); }
    void unit_box_computes()
    {
        QFETCH(QString, way);
        Program p;
        QWidget* w = p.open("DLtime");
        type(get<QLineEdit>(w, "Text1"), "500");
        click(get<QRadioButton>(w, "Option1"));
        QCOMPARE(text(get<QLineEdit>(w, "Text3")), QString("4"));
        QCOMPARE(text(get<QLineEdit>(w, "Text2")), QString("27"));
        auto* kilobytes = get<QCheckBox>(w, "Check1");
        choose(kilobytes, way);
        QTRY_VERIFY(kilobytes->isChecked());
        QTRY_COMPARE(text(get<QLineEdit>(w, "Text2")), QString("0.260416666666667"));
        QCOMPARE(text(get<QLineEdit>(w, "Text3")), QString());
        QVERIFY(!get<QCheckBox>(w, "Check2")->isEnabled());
        choose(kilobytes, way);
        QTRY_VERIFY(!kilobytes->isChecked());
        QTRY_COMPARE(text(get<QLineEdit>(w, "Text2")), QString("27"));
        QVERIFY(get<QCheckBox>(w, "Check2")->isEnabled());
    }
};

NUMBRELLA_TEST(OptionChoiceTest)
#include "option_choice_test.moc"
