// The area, volume, perimeter and circumference windows, driven as a user drives them.
#include "support/harness.h"
#include "support/testmain.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace testsupport;

namespace {
// Brings a page to the front by clicking its tab.
void choosePage(QWidget* w, const QString& caption)
{
    // Clicks the first tab whose caption matches exactly, at the centre of its tab rectangle, so
    // the page changes the way a mouse click changes it.
    auto* tabs = get<QTabWidget>(w, "SSTab1");
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            settle();
            // settle() runs first so the click has been handled. A failing check here returns only
            // from this helper, and the caller carries on with the test already marked failed.
            QCOMPARE(tabs->currentIndex(), i);
            return;
        }
    // Reached only when no caption matches, failing the current row with the missing caption.
    QFAIL(qPrintable("no page " + caption));
}

// Captions are collected in tab order, so a QCOMPARE against this list checks the order as well as
// the names.
QStringList tabCaptions(QWidget* w)
{
    auto* tabs = get<QTabWidget>(w, "SSTab1");
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// Types "box=text" pairs on a page, presses its button and returns its result.
QString compute(QWidget* w, const QString& page, const QStringList& inputs, const QString& button,
                const QString& result)
{
    choosePage(w, page);
    for (const QString& in : inputs) {
        // Each input splits at its first '=': "Text1=1234" gives eq 5, box "Text1" and text
        // "1234". Without '=', indexOf gives -1, and the whole string is used both as the box name
        // and as the text. Inputs are typed in list order, and an empty list types nothing.
        const int eq = in.indexOf(u'=');
        type(get<QLineEdit>(w, in.left(eq)), in.mid(eq + 1));
    }
    click(get<QPushButton>(w, button));
    // The result is read back from a line edit; the perimeter and circumference windows show
    // theirs in labels and are driven without this helper.
    return text(get<QLineEdit>(w, result));
}
} // namespace

// Every test function builds its own Program, and init clears settings before each data row, so no
// window or remembered state carries over between rows.
class AreaVolumeTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // Each row gives a form, its page captions in tab order, and the caption in front when the
    // window first opens.
    void pages_and_the_page_in_front_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("front");
        QTest::newRow("area") << "Form6"
                              << QStringList{"Rectangle", "Triangle", "Circle", "Cone", "Sphere", "Cylinder"}
                              << "Circle";
        QTest::newRow("volume")
            << "Form8" << QStringList{"Cube", "Cone", "Pyramid", "Cylinder", "Sphere", "Hollow Cylinder"}
            << "Hollow Cylinder";
    }
    void pages_and_the_page_in_front()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, pages);
        QFETCH(QString, front);
        Program p;
        QWidget* w = p.open(form);
        QCOMPARE(tabCaptions(w), pages);
        auto* tabs = get<QTabWidget>(w, "SSTab1");
        QCOMPARE(tabs->tabText(tabs->currentIndex()), front);
        // Every caption can be read in full.
        for (int i = 0; i < tabs->count(); ++i)
            QVERIFY(tabs->tabBar()->tabRect(i).width()
                    > tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(i)));

        // A page switched to is forgotten when the window is closed.
        choosePage(w, pages.first());
        // The Close button is Command7 on Form6 and Command6 on the other form, so its caption and
        // visibility are checked before it is clicked.
        QPushButton* close = w->findChild<QPushButton*>(form == "Form6" ? "Command7" : "Command6");
        QVERIFY(close);
        QCOMPARE(close->text(), QString("Close"));
        QVERIFY(close->isVisible());
        click(close);
        // After Close the program no longer finds the form, and reopening shows the default front
        // page. On both forms the first page differs from the front one, so a remembered page
        // would fail here.
        QVERIFY(!p.find(form));
        w = p.open(form);
        tabs = get<QTabWidget>(w, "SSTab1");
        QCOMPARE(tabs->tabText(tabs->currentIndex()), front);
    }

    // Expected values work out with π as 3.1416, three decimals and a group separator: a radius of
    // 2 gives 4 × 3.1416 = 12.5664, shown as 12.566, and 1234 × 10 shows as 12,340.000. Empty and
    // non-numeric input count as zero. A negative sphere radius still gives 50.266, while a
    // negative length keeps its sign.
    void area_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        QTest::newRow("circle") << "Circle" << QStringList{"Text19=2"} << "Command5" << "Text20" << "12.566";
        QTest::newRow("cone") << "Cone" << QStringList{"Text23=3", "Text21=5"} << "Command6" << "Text24"
                              << "75.398";
        QTest::newRow("rectangle") << "Rectangle" << QStringList{"Text1=1234", "Text2=10"} << "Command1"
                                   << "Text3" << "12,340.000";
        QTest::newRow("triangle") << "Triangle" << QStringList{"Text4=3", "Text5=5"} << "Command2"
                                  << "Text6" << "7.500";
        QTest::newRow("sphere") << "Sphere" << QStringList{"Text11=2"} << "Command3" << "Text13" << "50.266";
        QTest::newRow("cylinder") << "Cylinder" << QStringList{"Text14=1", "Text15=2"} << "Command4"
                                  << "Text16" << "18.850";
        QTest::newRow("empty") << "Cone" << QStringList{} << "Command6" << "Text24" << "0.000";
        QTest::newRow("not a number") << "Circle" << QStringList{"Text19=r"} << "Command5" << "Text20"
                                      << "0.000";
        QTest::newRow("negative radius") << "Sphere" << QStringList{"Text11=-2"} << "Command3" << "Text13"
                                         << "50.266";
        QTest::newRow("negative length") << "Rectangle" << QStringList{"Text1=-2", "Text2=3"} << "Command1"
                                         << "Text3" << "-6.000";
    }
    void area()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        Program p;
        // The window is reached through p.choose with "mnuArea", and the object name confirms that
        // this opens Form6.
        QWidget* w = p.choose("mnuArea");
        QCOMPARE(w->objectName(), QString("Form6"));
        QCOMPARE(compute(w, page, inputs, button, result), shown);
        // The result box must be disabled, so it shows the result without taking typing.
        QVERIFY(!get<QLineEdit>(w, result)->isEnabled());
    }

    // A sphere of 3 gives 36 × 3.1416 = 113.0976, shown as 113.098, where the true π would round
    // to 113.097. The hollow cylinder shows two decimals: 2,827.44 is 900 × 3.1416. A wall thicker
    // than the tube gives a negative volume, -6.28, rather than an error.
    void volume_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sphere") << "Sphere" << QStringList{"Text6=3"} << "Command2" << "Text7" << "113.098";
        QTest::newRow("cone") << "Cone" << QStringList{"Text16=3", "Text17=2"} << "Command4" << "Text18"
                              << "12.566";
        QTest::newRow("tube") << "Hollow Cylinder" << QStringList{"Text28=100", "Text29=10", "Text30=1"}
                              << "Command7" << "Text33" << "2,827.44";
        QTest::newRow("cube") << "Cube" << QStringList{"Text21=2", "Text22=3", "Text23=4"} << "Command5"
                              << "Text24" << "24.000";
        QTest::newRow("pyramid") << "Pyramid" << QStringList{"Text9=3", "Text10=4", "Text11=5"}
                                 << "Command3" << "Text12" << "20.000";
        QTest::newRow("cylinder") << "Cylinder" << QStringList{"Text1=1", "Text2=1"} << "Command1"
                                  << "Text3" << "3.142";
        QTest::newRow("empty cube") << "Cube" << QStringList{} << "Command5" << "Text24" << "0.000";
        QTest::newRow("empty tube") << "Hollow Cylinder" << QStringList{} << "Command7" << "Text33" << "0.00";
        QTest::newRow("wall as thick as the tube") << "Hollow Cylinder"
                                                   << QStringList{"Text28=5", "Text29=2", "Text30=2"}
                                                   << "Command7" << "Text33" << "0.00";
        QTest::newRow("wall thicker than the tube") << "Hollow Cylinder"
                                                    << QStringList{"Text28=1", "Text29=1", "Text30=2"}
                                                    << "Command7" << "Text33" << "-6.28";
        QTest::newRow("negative radius") << "Sphere" << QStringList{"Text6=-3"} << "Command2" << "Text7"
                                         << "-113.098";
    }
    void volume()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        Program p;
        QWidget* w = p.choose("mnuVol");
        QCOMPARE(w->objectName(), QString("Form8"));
        QCOMPARE(compute(w, page, inputs, button, result), shown);
    }

    // Beyond the range of a double the result stays as it was; other pages are untouched.
    void overflow_keeps_the_result()
    {
        Program p;
        QWidget* area = p.open("Form6");
        QCOMPARE(compute(area, "Rectangle", {"Text1=2", "Text2=3"}, "Command1", "Text3"), QString("6.000"));
        // 1E+200 × 1E+200 is 1E+400, beyond the largest double of about 1.8E+308, so the earlier
        // 6.000 must stay.
        QCOMPARE(compute(area, "Rectangle", {"Text1=1E+200", "Text2=1E+200"}, "Command1", "Text3"),
                 QString("6.000"));
        // The cone's product overflows too, and since the cone had no result yet its box stays
        // empty. The circle's result box, never computed, stays empty as well.
        QCOMPARE(compute(area, "Cone", {"Text23=-1E+200", "Text21=1E+200"}, "Command6", "Text24"), QString());
        QCOMPARE(text(get<QLineEdit>(area, "Text20")), QString());

        QWidget* volume = p.open("Form8");
        QCOMPARE(compute(volume, "Sphere", {"Text6=3"}, "Command2", "Text7"), QString("113.098"));
        // 1E+103 cubed is 1E+309, just past the double range, so the sphere keeps 113.098 while
        // the hollow cylinder's result stays empty.
        QCOMPARE(compute(volume, "Sphere", {"Text6=1E+103"}, "Command2", "Text7"), QString("113.098"));
        QCOMPARE(text(get<QLineEdit>(volume, "Text33")), QString());
    }

    // Return in the Cylinder page's second box computes that page alone: 2 in Text1 and 1 in Text2
    // give 2² × 1 × 3.1416 = 12.5664, shown as 12.566. The hollow cylinder's Text33 stays empty.
    void enter_computes_on_its_page()
    {
        Program p;
        QWidget* w = p.open("Form8");
        choosePage(w, "Cylinder");
        type(get<QLineEdit>(w, "Text1"), "2");
        type(get<QLineEdit>(w, "Text2"), "1");
        QTest::keyClick(get<QLineEdit>(w, "Text2"), Qt::Key_Return);
        settle();
        QCOMPARE(text(get<QLineEdit>(w, "Text3")), QString("12.566"));
        QCOMPARE(text(get<QLineEdit>(w, "Text33")), QString());
    }
};

class PerimeterCircumferenceTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // Results are twice the sum of the two values with three decimals: 12 and 5.5 give 35.000. An
    // empty box counts as zero, and "12 ft" is read as 12, giving 24.000. -3 and 1 give -4.000.
    void perimeter_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("shown");
        QTest::newRow("example") << "12" << "5.5" << "35.000";
        QTest::newRow("empty") << "" << "" << "0.000";
        QTest::newRow("with a unit") << "12 ft" << "" << "24.000";
        QTest::newRow("negative") << "-3" << "1" << "-4.000";
        QTest::newRow("grouped") << "1000" << "500" << "3,000.000";
    }
    void perimeter()
    {
        QFETCH(QString, length);
        QFETCH(QString, width);
        QFETCH(QString, shown);
        Program p;
        QWidget* w = p.choose("mnuPerim");
        QCOMPARE(w->objectName(), QString("Form20"));
        type(get<QLineEdit>(w, "Text1"), length);
        type(get<QLineEdit>(w, "Text2"), width);
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLabel>(w, "Label3")), shown);
    }

    // Twice the radius times 3.1416: 10 gives 62.832 and 1000 gives 6,283.200, while an empty
    // radius gives 0.000 and -1 gives -6.283.
    void circumference_data()
    {
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QString>("shown");
        QTest::newRow("10") << "10" << "62.832";
        QTest::newRow("1000") << "1000" << "6,283.200";
        QTest::newRow("empty") << "" << "0.000";
        QTest::newRow("negative") << "-1" << "-6.283";
    }
    void circumference()
    {
        QFETCH(QString, radius);
        QFETCH(QString, shown);
        Program p;
        QWidget* w = p.choose("mnuCircum");
        QCOMPARE(w->objectName(), QString("Form19"));
        type(get<QLineEdit>(w, "Text1"), radius);
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLabel>(w, "Label2")), shown);
    }

    void find_again_clear_and_overflow()
    {
        Program p;
        QWidget* per = p.open("Form20");
        type(get<QLineEdit>(per, "Text1"), "12");
        type(get<QLineEdit>(per, "Text2"), "5.5");
        click(get<QPushButton>(per, "Command1"));
        // The sum alone, 2E+308, is past the double range, so the label must keep the earlier
        // 35.000.
        type(get<QLineEdit>(per, "Text2"), "1E+308");
        type(get<QLineEdit>(per, "Text1"), "1E+308");
        click(get<QPushButton>(per, "Command1"));
        QCOMPARE(text(get<QLabel>(per, "Label3")), QString("35.000"));
        // Command3 empties both boxes and the result label.
        click(get<QPushButton>(per, "Command3"));
        QCOMPARE(text(get<QLineEdit>(per, "Text1")), QString());
        QCOMPARE(text(get<QLineEdit>(per, "Text2")), QString());
        QCOMPARE(text(get<QLabel>(per, "Label3")), QString());

        QWidget* cir = p.open("Form19");
        type(get<QLineEdit>(cir, "Text1"), "10");
        click(get<QPushButton>(cir, "Command1"));
        // A second find replaces the first result, so a radius of 1 after 10 must show 6.283.
        type(get<QLineEdit>(cir, "Text1"), "1");
        click(get<QPushButton>(cir, "Command1"));
        QCOMPARE(text(get<QLabel>(cir, "Label2")), QString("6.283"));
        click(get<QPushButton>(cir, "Command3"));
        QCOMPARE(text(get<QLineEdit>(cir, "Text1")), QString());
        QCOMPARE(text(get<QLabel>(cir, "Label2")), QString());
        // Command2 closes the window, after which the program no longer finds Form19.
        click(get<QPushButton>(cir, "Command2"));
        QVERIFY(!p.find("Form19"));
    }
};

NUMBRELLA_TEST(AreaVolumeTest)
NUMBRELLA_TEST(PerimeterCircumferenceTest)
#include "shapes_test.moc"
