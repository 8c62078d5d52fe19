// The three triangle windows, driven as a user drives them.
#include "common/ui.h"
#include "support/harness.h"
#include "geometry/forms.h"
#include "support/testmain.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

using namespace testsupport;

namespace {
// Types (or pastes) the given texts into the boxes in order (an empty text leaves a box
// empty).
void typeBoxes(QWidget* w, const QStringList& texts, bool pasted = false)
{
    // Entry i of texts goes to TriangleWindow::boxes[i], so the list follows the window's box
    // order. An empty entry is skipped entirely, which leaves that box as it was and untouched.
    // The pasted flag is passed on to enter unchanged.
    for (int i = 0; i < texts.size(); ++i)
        if (!texts[i].isEmpty())
            enter(get<QLineEdit>(w, TriangleWindow::boxes[i]), texts[i], pasted);
}

// The loop runs from 1, so boxes[i - 1] is read. This gives the shown text of the first count
// boxes in box order, and count must not exceed the number of boxes the window has.
QStringList boxes(QWidget* w, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << text(get<QLineEdit>(w, TriangleWindow::boxes[i - 1]));
    return out;
}
} // namespace

class TriangleWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Saved settings are cleared before every test function and every data row, so each case
    // starts from the same stored state.
    void init() { clearSettings(); }

    void openInPlace_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // Left and top are in the window's design units and go through ui::px before the
        // comparison. The acute and obtuse windows open at the same place.
        QTest::newRow("right") << RightTriangle::menuItem << RightTriangle::form << "The Right Triangle" << 2500 << 600;
        QTest::newRow("acute") << AcuteTriangle::menuItem << AcuteTriangle::form << "Acute Triangles" << 2400 << 610;
        QTest::newRow("obtuse") << ObtuseTriangle::menuItem << ObtuseTriangle::form << "Obtuse Triangles" << 2400
                                << 610;
    }
    void openInPlace()
    {
        QFETCH(QString, action);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(int, left);
        QFETCH(int, top);
        Program p;
        // choose is given the menu item rather than the form name, so the window opens the way a
        // user opens it.
        QWidget* w = p.choose(qPrintable(action));
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), caption);
        // The placement is checked on the parent widget's position, not on w's, so the form sits
        // inside a container that carries the position.
        QCOMPARE(w->parentWidget()->pos(), QPoint(ui::px(left), ui::px(top)));
        // The box numbers are never shown.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text().size() == 1 && l->text()[0].isDigit())
                QVERIFY2(l->isHidden(), qPrintable(l->objectName()));
    }

    void rightTriangleFindAndClear()
    {
        Program p;
        QWidget* w = p.open(RightTriangle::form);
        // The legs 3 and 4 go into boxes 2 and 3. Box 1 is the hypotenuse and boxes 4 and 5 are
        // the angles. sqrt(9 + 16) = 5 is written with two decimals as 5.00, while the typed legs
        // stay exactly as typed.
        typeBoxes(w, {"", "3", "4"});
        click(get<QPushButton>(w, RightTriangle::find));
        // 53.13 and 36.87 are the angles in degrees whose tangents are 4/3 and 3/4.
        QCOMPARE(boxes(w, 5), QStringList({"5.00", "3", "4", "53.13", "36.87"}));

        // A second Find on a solved triangle changes nothing.
        click(get<QPushButton>(w, RightTriangle::find));
        QCOMPARE(boxes(w, 5), QStringList({"5.00", "3", "4", "53.13", "36.87"}));

        click(get<QPushButton>(w, RightTriangle::clear));
        QCOMPARE(boxes(w, 5), QStringList({"", "", "", "", ""}));
        // The leading space in " Clear" is part of the caption and is compared exactly.
        QCOMPARE(get<QPushButton>(w, RightTriangle::clear)->text(), QString(" Clear"));
    }

    void rightTriangleReadsLegsAsShown_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("top angle from 8.66 and 5.00")
            << QStringList{"10", "", "", "", "30"} << QStringList{"10", "5.00", "8.66", "60.00", "30"};
        QTest::newRow("grouped leg at full value")
            << QStringList{"", "", "3000", "", "45"}
            << QStringList{"4,242.64", "3,000.00", "3000", "45.00", "45"};
    }
    void rightTriangleReadsLegsAsShown()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        Program p;
        QWidget* w = p.choose(RightTriangle::menuItem);
        typeBoxes(w, typed);
        click(get<QPushButton>(w, RightTriangle::find));
        QCOMPARE(boxes(w, 5), shown);
    }

    // Numbers as the user writes them: grouped, pasted with a currency symbol, with a decimal
    // comma in German. The three windows share the shape of the case.
    void numbersInTheUsersFormat_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        // Each row holds the form, a locale name for LocaleScope, the paste switch and the typed
        // and expected lists. Both lists have one entry per box compared.
        auto row = [](const char* name, const char* form, const char* locale, bool pasted,
                      QStringList typed, QStringList shown) {
            QTest::newRow(name) << form << locale << pasted << typed << shown;
        };
        // Each 1,000 counts as one thousand. The hypotenuse 1000·√2 comes back grouped as
        // 1,414.21, and both angles come back as 45.00.
        row("right, grouped", RightTriangle::form, "en_US", false, {"", "1,000", "1,000", "", ""},
            {"1,414.21", "1,000", "1,000", "45.00", "45.00"});
        // The amounts are read around the $ sign, so 3 and 4 give the same 5.00, 53.13 and 36.87
        // as plain digits. The pasted boxes keep the symbol.
        row("right, pasted amounts", RightTriangle::form, "en_US", true, {"", "$3.00", "$4.00", "", ""},
            {"5.00", "$3.00", "$4.00", "53.13", "36.87"});
        // In de_DE the comma marks decimals. The legs 2.5 and 6 give sqrt(6.25 + 36) = 6.5, shown
        // as 6,50, and atan(6/2.5) = 67.38, shown as 67,38.
        row("right, German", RightTriangle::form, "de_DE", false, {"", "2,5", "6", "", ""},
            {"6,50", "2,5", "6", "67,38", "22,62"});
        row("right, German pasted amounts", RightTriangle::form, "de_DE", true, {"", "3,00 €", "4,00 €", "", ""},
            {"5,00", "3,00 €", "4,00 €", "53,13", "36,87"});
        // The angle in box 1 faces the side in box 5, box 2 faces box 4, and box 3 faces box 6.
        // For sides 1000, 1000 and 1500 the cosine is 1500²/(2·1000·1500) = 0.75, which gives
        // 41.41. The third angle, 180 − 82.82, is written as 97.18, with no padding of decimals.
        row("acute, grouped", AcuteTriangle::form, "en_US", false, {"", "", "", "1,000", "1,000", "1,500"},
            {"41.41", "41.41", "97.18", "1,000", "1,000", "1,500"});
        // The $ amounts give the same angles as plain 8, 7 and 9. The third angle, 73.40, is shown
        // as 73.4.
        row("acute, pasted amounts", AcuteTriangle::form, "en_US", true, {"", "", "", "$8.00", "$7.00", "$9.00"},
            {"48.19", "58.41", "73.4", "$8.00", "$7.00", "$9.00"});
        // 1000.5·sin 60/sin 50 = 1.131,08 and 1000.5·sin 70/sin 50 = 1.227,29. Both are written
        // with dot grouping and a decimal comma, while the derived third angle 70 carries no
        // decimals.
        row("acute, German", AcuteTriangle::form, "de_DE", false, {"50", "60", "", "", "1.000,5", ""},
            {"50", "60", "70", "1.131,08", "1.000,5", "1.227,29"});
        // The angle 30 faces 5,000. Box 2 faces 9,000, so its sine is 9000·0.5/5000 = 0.9. With
        // the flag of B on, the obtuse 115.84 is taken, box 3 becomes 34.16 and box 6 becomes
        // 10000·sin 34.16 = 5,614.93.
        row("obtuse, grouped", ObtuseTriangle::form, "en_US", false, {"30", "", "", "9,000", "5,000", ""},
            {"30", "115.84", "34.16", "9,000", "5,000", "5,614.93"});
        // The same ratios at a thousandth of the size give 5.61 in box 6.
        row("obtuse, pasted amounts", ObtuseTriangle::form, "en_US", true, {"30", "", "", "$9.00", "$5.00", ""},
            {"30", "115.84", "34.16", "$9.00", "$5.00", "5.61"});
        // The sine is 9·0.5/5.5 ≈ 0.818, so the obtuse angle is 125,10. The third angle, 24.90, is
        // written as 24,9, and box 6 is 11·sin 24.9 ≈ 4,63.
        row("obtuse, German", ObtuseTriangle::form, "de_DE", false, {"30", "", "", "9", "5,5", ""},
            {"30", "125,10", "24,9", "9", "5,5", "4,63"});
    }
    void numbersInTheUsersFormat()
    {
        QFETCH(QString, form);
        QFETCH(QString, locale);
        QFETCH(bool, pasted);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        // The scope is built before the Program, so the window is opened and used with that locale
        // in effect.
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(form);
        typeBoxes(w, typed, pasted);
        // Before Find, each box holds exactly what was entered, with symbol and grouping.
        QCOMPARE(boxes(w, int(typed.size())), typed);
        click(get<QPushButton>(w, TriangleWindow::find));
        QCOMPARE(boxes(w, int(typed.size())), shown);
    }

    // What Find filled belongs to the givens of that Find: a user edit of any box empties the
    // rest of it, and the next Find solves from what the user gave, never over a typed box.
    void anEditEmptiesWhatFindFilled_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("edited");
        QTest::addColumn<QStringList>("found");
        auto row = [](const char* name, const char* form, QStringList typed, const char* box,
                      const char* edit, QStringList edited, QStringList found) {
            QTest::newRow(name) << form << typed << box << edit << edited << found;
        };
        // Once 3 and 4 are solved, box 3 is retyped as 8. Find then solves the legs 3 and 8:
        // sqrt(73) = 8.54 and atan(8/3) = 69.44.
        row("right: legs 3 and 8", RightTriangle::form, {"", "3", "4", "", ""}, RightTriangle::horizontalLeg, "8",
            {"", "3", "8", "", ""}, {"8.54", "3", "8", "69.44", "20.56"});
        // Typing 10 over the found hypotenuse makes it a given. With 10, 3 and 4 all the user's,
        // Find leaves both angles empty.
        row("right: a found box typed over is the user's", RightTriangle::form, {"", "3", "4", "", ""},
            RightTriangle::hypotenuse, "10", {"10", "3", "4", "", ""}, {"10", "3", "4", "", ""});
        // With only the leg 3 left, Find still writes a hypotenuse of sqrt(9 + 0) = 3.00 and an
        // angle of 0.00, and box 5 stays empty.
        row("right: a leg deleted", RightTriangle::form, {"", "3", "4", "", ""}, RightTriangle::horizontalLeg, "",
            {"", "3", "", "", ""}, {"3.00", "3", "", "0.00", ""});
        // The angle facing 7 has the cosine (64 + 100 − 49)/160 = 0.71875, which gives 44.05. The
        // angle facing 8 has 85/140, which gives 52.62.
        row("acute: another side", AcuteTriangle::form, {"", "", "", "8", "7", "9"}, AcuteTriangle::sideC, "10",
            {"", "", "", "8", "7", "10"}, {"44.05", "52.62", "83.33", "8", "7", "10"});
        // 8 + 7 is less than 20, so Find writes no angle.
        row("acute: a side too long for a triangle", AcuteTriangle::form, {"", "", "", "8", "7", "9"},
            AcuteTriangle::sideC, "20", {"", "", "", "8", "7", "20"}, {"", "", "", "8", "7", "20"});
        // 9·0.5/6 = 0.75 gives 48.59 or 131.41. The fresh window's flag of B picks 131.41, box 3
        // is 18.59 and box 6 is 12·sin 18.59 = 3.83.
        row("obtuse: another base", ObtuseTriangle::form, {"30", "", "", "9", "5", ""}, ObtuseTriangle::sideA, "6",
            {"30", "", "", "9", "6", ""}, {"30", "131.41", "18.59", "9", "6", "3.83"});
        // 9·0.5/4 = 1.125 is above 1, so there is no angle and the boxes stay as edited.
        row("obtuse: a base too short for a triangle", ObtuseTriangle::form, {"30", "", "", "9", "5", ""},
            ObtuseTriangle::sideA, "4", {"30", "", "", "9", "4", ""}, {"30", "", "", "9", "4", ""});
    }
    void anEditEmptiesWhatFindFilled()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, typed);
        QFETCH(QString, box);
        QFETCH(QString, edit);
        QFETCH(QStringList, edited);
        QFETCH(QStringList, found);
        Program p;
        QWidget* w = p.open(form);
        typeBoxes(w, typed);
        click(get<QPushButton>(w, TriangleWindow::find));
        // The first Find of every row fills every box, so an empty text here means it did not
        // solve.
        QVERIFY(!boxes(w, int(typed.size())).contains(QString())); // solved
        type(get<QLineEdit>(w, box), edit);
        // No Find has been clicked since the edit, so this shows that the single edit emptied the
        // boxes the first Find wrote.
        QCOMPARE(boxes(w, int(typed.size())), edited);
        click(get<QPushButton>(w, TriangleWindow::find));
        QCOMPARE(boxes(w, int(typed.size())), found);
    }

    void acuteTriangleFromThreeSides()
    {
        Program p;
        QWidget* w = p.choose(AcuteTriangle::menuItem);
        typeBoxes(w, {"", "", "", "8", "7", "9"});
        click(get<QPushButton>(w, AcuteTriangle::find));
        // The angle facing 7 has the cosine (64 + 81 − 49)/144 = 2/3, which gives 48.19. The angle
        // facing 8 has 66/126, which gives 58.41. The third is 180 − 48.19 − 58.41, shown as 73.4.
        QCOMPARE(boxes(w, 6), QStringList({"48.19", "58.41", "73.4", "8", "7", "9"}));
        // Sides are known, so the side warning stays hidden.
        QVERIFY(get<QLabel>(w, AcuteTriangle::warning)->isHidden());
    }

    void acuteTriangleGroupedSidesAndNoTriangle()
    {
        Program p;
        QWidget* w = p.open(AcuteTriangle::form);
        typeBoxes(w, {"50", "60", "", "", "1000", ""});
        click(get<QPushButton>(w, AcuteTriangle::find));
        // 1000·sin 60/sin 50 = 1,130.52 and 1000·sin 70/sin 50 = 1,226.68. The computed sides are
        // grouped, while the typed 1000 is left as typed.
        QCOMPARE(boxes(w, 6), QStringList({"50", "60", "70", "1,130.52", "1000", "1,226.68"}));

        // Two known angles of 180 together leave no triangle: nothing is written.
        click(get<QPushButton>(w, AcuteTriangle::clear));
        // Clear runs first so that these givens do not meet the boxes solved above.
        typeBoxes(w, {"100", "80", "", "", "", "5"});
        click(get<QPushButton>(w, AcuteTriangle::find));
        QCOMPARE(boxes(w, 6), QStringList({"100", "80", "", "", "", "5"}));
    }

    // The warning, in both general windows.
    void warningWhenNoSideIsKnown_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("acute") << AcuteTriangle::form;
        QTest::newRow("obtuse") << ObtuseTriangle::form;
    }
    void warningWhenNoSideIsKnown()
    {
        QFETCH(QString, form);
        Program p;
        QWidget* w = p.open(form);
        // The same object name finds the warning label in both forms.
        QLabel* warning = get<QLabel>(w, TriangleWindow::warning);
        QVERIFY(warning->isHidden());

        // Only two angles: the warning shows, and the solver still runs.
        typeBoxes(w, {"60", "60"});
        click(get<QPushButton>(w, TriangleWindow::find));
        QVERIFY(warning->isVisible());
        QCOMPARE(warning->text(), QString("You must enter at least one side as a variable."));
        // With no side known, box 3 becomes 180 − 60 − 60 = 60, the sides in boxes 4 and 5 come
        // out as 0.00, and box 6 stays empty.
        QCOMPARE(boxes(w, 6), QStringList({"60", "60", "60", "0.00", "0.00", ""}));

        // A click into any box hides it.
        click(get<QLineEdit>(w, ObtuseTriangle::sideA));
        QVERIFY(warning->isHidden());

        // All empty: the warning again, and b is written before the division by zero.
        click(get<QPushButton>(w, TriangleWindow::clear));
        click(get<QPushButton>(w, TriangleWindow::find));
        QVERIFY(warning->isVisible());
        QCOMPARE(boxes(w, 6), QStringList({"", "", "", "0.00", "", ""}));

        // Find again solves anew from what the user gave (nothing): the same, warning included.
        click(get<QLineEdit>(w, ObtuseTriangle::sideA));
        QVERIFY(warning->isHidden());
        // Although the previous Find wrote 0.00 into box 4, this Find works from the user's empty
        // givens and gives the same result.
        click(get<QPushButton>(w, TriangleWindow::find));
        QVERIFY(warning->isVisible());
        QCOMPARE(boxes(w, 6), QStringList({"", "", "", "0.00", "", ""}));
        click(get<QPushButton>(w, TriangleWindow::clear));
        // Clear hides the warning as well as emptying the boxes.
        QVERIFY(warning->isHidden());
        QCOMPARE(boxes(w, 6), QStringList({"", "", "", "", "", ""}));
    }

    void obtuseFlagsAsPlaced()
    {
        Program p;
        QWidget* w = p.choose(ObtuseTriangle::menuItem);
        auto* flagA = get<QRadioButton>(w, ObtuseTriangle::obtuseA);
        auto* flagC = get<QRadioButton>(w, ObtuseTriangle::obtuseC);
        auto* flagB = get<QRadioButton>(w, ObtuseTriangle::obtuseB);
        QVERIFY(flagA->isHidden() && flagC->isHidden());
        // On opening, only the flag of B is visible and checked. The flags of A and C start hidden
        // and off.
        QVERIFY(flagB->isChecked() && !flagA->isChecked() && !flagC->isChecked());
        QCOMPARE(flagB->text(), QString("Obtuse?"));
        // The flag of B stands below the window's bottom edge, out of the user's sight.
        QVERIFY(flagB->geometry().top() >= w->height());
        QVERIFY(!w->rect().intersects(flagB->geometry()));

        click(get<QPushButton>(w, ObtuseTriangle::clear));
        // After Clear all three flags are off, the hidden one included. This is what makes the
        // second Find in obtuseSolutionUntilTheFirstClear pick the acute angle.
        QVERIFY(!flagA->isChecked() && !flagB->isChecked() && !flagC->isChecked());
    }

    void obtuseSolutionUntilTheFirstClear()
    {
        Program p;
        QWidget* w = p.open(ObtuseTriangle::form);
        typeBoxes(w, {"30", "", "", "9", "5", ""});
        click(get<QPushButton>(w, ObtuseTriangle::find));
        // 9·0.5/5 = 0.9. With the flag of B on, the obtuse 115.84 is taken, the third angle is
        // 34.16 and box 6 is 10·sin 34.16 = 5.61.
        QCOMPARE(boxes(w, 6), QStringList({"30", "115.84", "34.16", "9", "5", "5.61"}));
        QVERIFY(get<QRadioButton>(w, ObtuseTriangle::obtuseB)->isChecked()); // Find leaves the flags alone

        click(get<QPushButton>(w, ObtuseTriangle::clear));
        typeBoxes(w, {"30", "", "", "9", "5", ""});
        click(get<QPushButton>(w, ObtuseTriangle::find));
        // No flag is on after Clear, so the same givens give the acute 64.16, a third angle of
        // 85.84 and 10·sin 85.84 = 9.97.
        QCOMPARE(boxes(w, 6), QStringList({"30", "64.16", "85.84", "9", "5", "9.97"}));

        // Closed and opened anew, the flag of B is on again.
        click(get<QPushButton>(w, ObtuseTriangle::close));
        // Closing removes the window, so find no longer returns it for the form.
        QVERIFY(!p.find(ObtuseTriangle::form));
        w = p.open(ObtuseTriangle::form);
        QCOMPARE(boxes(w, 6), QStringList({"", "", "", "", "", ""}));
        typeBoxes(w, {"", "", "30", "9", "", "5"});
        click(get<QPushButton>(w, ObtuseTriangle::find));
        // The 30 in box 3 faces the 5 in box 6, and the sine 9·0.5/5 = 0.9 gives 115.84 in box 2
        // because the flag of B is on again. Box 1 is 34.16 and box 5 is 5.61.
        QCOMPARE(boxes(w, 6), QStringList({"34.16", "115.84", "30", "9", "5.61", "5"}));
    }

    void obtuseWindow_data()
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
    void obtuseWindow()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        Program p;
        QWidget* w = p.open(ObtuseTriangle::form);
        typeBoxes(w, typed);
        click(get<QPushButton>(w, ObtuseTriangle::find));
        QCOMPARE(boxes(w, 6), shown);
    }

    // Givens that no triangle has are marked, each with the reason on screen, and the cursor
    // goes to the first; too few givens (without the warning about sides) ask for more.
    void noTriangleIsSaid_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("reason");
        // Every row but the last expects this reason.
        const QString none = QStringLiteral("no triangle has these values");
        QTest::newRow("right, leg longer than the hypotenuse")
            << RightTriangle::form << "en_US" << QStringList{"5", "7", "", "", ""} << none;
        QTest::newRow("right, German") << RightTriangle::form << "de_DE" << QStringList{"5", "7,5", "", "", ""} << none;
        // A right triangle has no room for a 95-degree angle.
        QTest::newRow("right, an angle of 95")
            << RightTriangle::form << "en_US" << QStringList{"", "3", "", "95", ""} << none;
        // 3 + 4 equals 7, and a flat triangle like this one is marked as no triangle.
        QTest::newRow("acute, sides 3 4 7")
            << AcuteTriangle::form << "en_US" << QStringList{"", "", "", "3", "4", "7"} << none;
        QTest::newRow("acute, German sides")
            << AcuteTriangle::form << "de_DE" << QStringList{"", "", "", "3", "4,5", "8"} << none;
        // 100 + 80 uses up the full 180.
        QTest::newRow("acute, angles of 180")
            << AcuteTriangle::form << "en_US" << QStringList{"100", "80", "", "", "", "5"} << none;
        QTest::newRow("obtuse, sides 3 4 7")
            << ObtuseTriangle::form << "en_US" << QStringList{"", "", "", "3", "4", "7"} << none;
        QTest::newRow("obtuse, a side too short")
            << ObtuseTriangle::form << "de_DE" << QStringList{"30", "", "", "10", "5", ""} << none;
        // A single side asks for more givens instead, and the side warning stays hidden because a
        // side is known.
        QTest::newRow("acute, one side only")
            << AcuteTriangle::form << "en_US" << QStringList{"", "", "", "", "5", ""} << "enter 3 known values";
    }
    void noTriangleIsSaid()
    {
        QFETCH(QString, form);
        QFETCH(QString, locale);
        QFETCH(QStringList, typed);
        QFETCH(QString, reason);
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.openActive(form);
        typeBoxes(w, typed);
        click(get<QPushButton>(w, TriangleWindow::find));
        QLineEdit* first = nullptr;
        for (int i = 0; i < typed.size(); ++i) {
            auto* box = get<QLineEdit>(w, TriangleWindow::boxes[i]);
            // fault gives the mark's reason, or an empty text when the box is unmarked. Each typed
            // box must carry the reason and each untouched box none.
            QCOMPARE(fault(box), typed[i].isEmpty() ? QString() : reason);
            if (!typed[i].isEmpty() && !first)
                first = box;
        }
        // The cursor goes to the first typed box in box order.
        QCOMPARE(QApplication::focusWidget(), first);
        QLabel* note = ui::markNote(first);
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), reason);
        // One note for the boxes together, covering none of them.
        int notes = 0;
        for (QLabel* l : w->findChildren<QLabel*>())
            notes += l->isVisible() && l->text() == reason;
        QCOMPARE(notes, 1);
        // The note must stand clear of every box in the window.
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            QVERIFY(!note->geometry().intersects(box->geometry()));
        // A changed first box takes its mark away; the note stays with the next box at fault.
        QLineEdit* next = nullptr;
        // next is the second typed box in order, or null when only one box was typed, as in the
        // one-side row.
        for (int i = 0; i < typed.size() && !next; ++i)
            if (auto* box = get<QLineEdit>(w, TriangleWindow::boxes[i]); box != first && !typed[i].isEmpty())
                next = box;
        // One keystroke changes first, which takes away its mark and note. The note then moves to
        // next, if there is one.
        QTest::keyClicks(first, QStringLiteral("1"));
        QCOMPARE(fault(first), QString());
        QVERIFY(!ui::markNote(first));
        if (next) {
            QLabel* passed = ui::markNote(next);
            QVERIFY(passed && passed->isVisible());
            QCOMPARE(passed->text(), reason);
        }
        // findChild returns null when no label has that name. The right window is left out of this
        // check.
        if (QLabel* warning = w->findChild<QLabel*>(TriangleWindow::warning); warning && form != RightTriangle::form)
            QVERIFY(warning->isHidden());

        // Clear starts again without a mark.
        click(get<QPushButton>(w, TriangleWindow::clear));
        // This overload of fault looks the box up by name in w.
        for (int i = 0; i < typed.size(); ++i)
            QCOMPARE(fault(w, TriangleWindow::boxes[i]), QString());
    }
};

NUMBRELLA_TEST(TriangleWindowsTest)
#include "triangle_windows_test.moc"
