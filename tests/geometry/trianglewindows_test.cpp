// The three triangle windows, driven as a user drives them.
#include "common/ui.h"
#include "support/harness.h"
#include "support/testmain.h"

#include <QPushButton>
#include <QRadioButton>

using namespace testsupport;

namespace {
// Types the given texts into the boxes Text1, Text2, ... (an empty text leaves a box empty).
void typeBoxes(QWidget* w, const QStringList& texts)
{
    // Entry i goes to the box named Text{i + 1}. An empty entry skips that box, so it is not
    // touched.
    for (int i = 0; i < texts.size(); ++i)
        if (!texts[i].isEmpty())
            type(get<QLineEdit>(w, QStringLiteral("Text%1").arg(i + 1)), texts[i]);
}

// Reads Text1 up to Text{count} in order. count must not exceed the boxes the window has.
QStringList boxes(QWidget* w, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << text(get<QLineEdit>(w, QStringLiteral("Text%1").arg(i)));
    return out;
}
} // namespace

class TriangleWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Clearing settings before each function and row keeps every case from the same stored state.
    void init() { clearSettings(); }

    void open_in_place_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // Each row gives the menu action, the form's object name, its title and the position in
        // design units for ui::px.
        QTest::newRow("right") << "mnuTrig" << "Trig" << "The Right Triangle" << 2500 << 600;
        QTest::newRow("acute") << "mnuAngle" << "angle" << "Acute Triangles" << 2400 << 610;
        QTest::newRow("obtuse") << "mnuOangle" << "Oangle" << "Obtuse Triangles" << 2400 << 610;
    }
    void open_in_place()
    {
        QFETCH(QString, action);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(int, left);
        QFETCH(int, top);
        Program p;
        QWidget* w = p.choose(qPrintable(action));
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), caption);
        // The position compared is the parent widget's, not the form's own.
        QCOMPARE(w->parentWidget()->pos(), QPoint(ui::px(left), ui::px(top)));
        // The box numbers are never shown.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text().size() == 1 && l->text()[0].isDigit())
                QVERIFY2(l->isHidden(), qPrintable(l->objectName()));
    }

    void right_triangle_find_and_clear()
    {
        Program p;
        QWidget* w = p.open("Trig");
        typeBoxes(w, {"", "3", "4"});
        // Command1 is clicked after the legs are typed and fills the computed boxes.
        click(get<QPushButton>(w, "Command1"));
        // sqrt(9 + 16) = 5.00, and the angles are the ones whose tangents are 4/3 and 3/4: 53.13
        // and 36.87.
        QCOMPARE(boxes(w, 5), QStringList({"5.00", "3", "4", "53.13", "36.87"}));

        // A solved triangle stays as it is until the boxes are emptied.
        type(get<QLineEdit>(w, "Text2"), "6");
        // The 6 typed over the given leg stays as typed, but the hypotenuse and both angles still
        // come from legs 3 and 4.
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(boxes(w, 5), QStringList({"5.00", "6", "4", "53.13", "36.87"}));

        // Command2 empties all five boxes.
        click(get<QPushButton>(w, "Command2"));
        QCOMPARE(boxes(w, 5), QStringList({"", "", "", "", ""}));
        // The leading space in the caption is part of the compared text.
        QCOMPARE(get<QPushButton>(w, "Command2")->text(), QString(" Clear"));
    }

    void right_triangle_reads_legs_as_shown_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("top angle from 8.66 and 5.00")
            << QStringList{"10", "", "", "", "30"} << QStringList{"10", "5.00", "8.66", "60.00", "30"};
        QTest::newRow("grouped leg at full value")
            << QStringList{"", "", "3000", "", "45"}
            << QStringList{"4,242.64", "3,000.00", "3000", "45.00", "45"};
    }
    void right_triangle_reads_legs_as_shown()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        Program p;
        QWidget* w = p.choose("mnuTrig");
        typeBoxes(w, typed);
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(boxes(w, 5), shown);
    }

    void acute_triangle_from_three_sides()
    {
        Program p;
        QWidget* w = p.choose("mnuAngle");
        typeBoxes(w, {"", "", "", "8", "7", "9"});
        click(get<QPushButton>(w, "Command1"));
        // The angle facing 7 has the cosine 96/144, which gives 48.19. The angle facing 8 has
        // 66/126, which gives 58.41. The third, 73.40, is shown as 73.4.
        QCOMPARE(boxes(w, 6), QStringList({"48.19", "58.41", "73.4", "8", "7", "9"}));
        // Label7 is the label this file checks for the side warning, and it is hidden when sides
        // are given.
        QVERIFY(get<QLabel>(w, "Label7")->isHidden());
    }

    void acute_triangle_grouped_sides_and_no_triangle()
    {
        Program p;
        QWidget* w = p.open("angle");
        typeBoxes(w, {"50", "60", "", "", "1000", ""});
        click(get<QPushButton>(w, "Command1"));
        // 1000·sin 60/sin 50 = 1,130.52 and 1000·sin 70/sin 50 = 1,226.68 are grouped, while the
        // typed 1000 is not.
        QCOMPARE(boxes(w, 6), QStringList({"50", "60", "70", "1,130.52", "1000", "1,226.68"}));

        // Two known angles of 180 together leave no triangle: nothing is written.
        click(get<QPushButton>(w, "Command2"));
        typeBoxes(w, {"100", "80", "", "", "", "5"});
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(boxes(w, 6), QStringList({"100", "80", "", "", "", "5"}));
    }

    // The warning, in both general windows.
    void warning_when_no_side_is_known_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("acute") << "angle";
        QTest::newRow("obtuse") << "Oangle";
    }
    void warning_when_no_side_is_known()
    {
        QFETCH(QString, form);
        Program p;
        QWidget* w = p.open(form);
        QLabel* warning = get<QLabel>(w, "Label7");
        QVERIFY(warning->isHidden());

        // Only two angles: the warning shows, and the solver still runs.
        typeBoxes(w, {"60", "60"});
        click(get<QPushButton>(w, "Command1"));
        QVERIFY(warning->isVisible());
        QCOMPARE(warning->text(), QString("You must enter at least one side as a variable."));
        // No side is known, so the third angle is 180 − 120 = 60 and both computed sides are 0.00.
        QCOMPARE(boxes(w, 6), QStringList({"60", "60", "60", "0.00", "0.00", ""}));

        // A click into any box hides it.
        click(get<QLineEdit>(w, "Text5"));
        QVERIFY(warning->isHidden());

        // All empty: the warning again, and b is written before the division by zero.
        click(get<QPushButton>(w, "Command2"));
        click(get<QPushButton>(w, "Command1"));
        QVERIFY(warning->isVisible());
        QCOMPARE(boxes(w, 6), QStringList({"", "", "", "0.00", "", ""}));
        click(get<QPushButton>(w, "Command2"));
        // Command2 hides the warning and empties every box.
        QVERIFY(warning->isHidden());
        QCOMPARE(boxes(w, 6), QStringList({"", "", "", "", "", ""}));
    }

    void obtuse_flags_as_placed()
    {
        Program p;
        QWidget* w = p.choose("mnuOangle");
        auto* flagA = get<QRadioButton>(w, "Option1");
        auto* flagC = get<QRadioButton>(w, "Option2");
        auto* flagB = get<QRadioButton>(w, "Option3");
        QVERIFY(flagA->isHidden() && flagC->isHidden());
        // Only Option3 starts visible and checked. Option1 and Option2 start hidden and off.
        QVERIFY(flagB->isChecked() && !flagA->isChecked() && !flagC->isChecked());
        QCOMPARE(flagB->text(), QString("Obtuse?"));
        // The flag of B stands below the window's bottom edge, out of the user's sight.
        QVERIFY(flagB->geometry().top() >= w->height());
        QVERIFY(!w->rect().intersects(flagB->geometry()));

        // Command2 unchecks all three options, the hidden ones included.
        click(get<QPushButton>(w, "Command2"));
        QVERIFY(!flagA->isChecked() && !flagB->isChecked() && !flagC->isChecked());
    }

    void obtuse_solution_until_the_first_clear()
    {
        Program p;
        QWidget* w = p.open("Oangle");
        typeBoxes(w, {"30", "", "", "9", "5", ""});
        click(get<QPushButton>(w, "Command1"));
        // 9·0.5/5 = 0.9, and with Option3 checked the obtuse 115.84 is taken. Box 6 is 10·sin
        // 34.16 = 5.61.
        QCOMPARE(boxes(w, 6), QStringList({"30", "115.84", "34.16", "9", "5", "5.61"}));
        QVERIFY(get<QRadioButton>(w, "Option3")->isChecked()); // Find leaves the flags alone

        click(get<QPushButton>(w, "Command2"));
        typeBoxes(w, {"30", "", "", "9", "5", ""});
        click(get<QPushButton>(w, "Command1"));
        // With every option off after Command2, the same givens give the acute 64.16, and box 6 is
        // 10·sin 85.84 = 9.97.
        QCOMPARE(boxes(w, 6), QStringList({"30", "64.16", "85.84", "9", "5", "9.97"}));

        // Closed and opened anew, the flag of B is on again.
        click(get<QPushButton>(w, "Command3"));
        // Command3 closes the window, so find no longer returns the form.
        QVERIFY(!p.find("Oangle"));
        w = p.open("Oangle");
        QCOMPARE(boxes(w, 6), QStringList({"", "", "", "", "", ""}));
        typeBoxes(w, {"", "", "30", "9", "", "5"});
        click(get<QPushButton>(w, "Command1"));
        // The reopened window has Option3 checked again, so the sine 0.9 gives 115.84 in box 2,
        // and box 5 is 5.61.
        QCOMPARE(boxes(w, 6), QStringList({"34.16", "115.84", "30", "9", "5.61", "5"}));
    }

    void obtuse_window_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("three sides") << QStringList{"", "", "", "7", "4", "4"}
                                     << QStringList{"28.96", "122.09", "28.95", "7", "4", "4"};
        QTest::newRow("flag of A off") << QStringList{"", "30", "", "5", "9", ""}
                                       << QStringList{"64.16", "30", "85.84", "5", "9", "9.97"};
        QTest::newRow("obtuse B leaves no third angle")
            << QStringList{"30", "", "", "5", "9", ""}
            << QStringList{"30", "16.13", "133.87", "5", "9", "12.98"};
        QTest::newRow("no triangle") << QStringList{"30", "", "", "10", "5", ""}
                                     << QStringList{"30", "", "", "10", "5", ""};
    }
    void obtuse_window()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        Program p;
        QWidget* w = p.open("Oangle");
        typeBoxes(w, typed);
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(boxes(w, 6), shown);
    }
};

NUMBRELLA_TEST(TriangleWindowsTest)
#include "trianglewindows_test.moc"
