// The area, volume, perimeter and circumference windows, driven as a user drives them.
#include "common/row_tab_widget.h"
#include "common/ui.h"
#include "support/harness.h"
#include "geometry/forms.h"
#include "support/forms.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QPushButton>
#include <QTabWidget>

using namespace testsupport;

namespace {
// Brings a page to the front by clicking its tab.
void choosePage(QWidget* w, const QString& caption)
{
    // The page is found by its caption text, so renaming a tab makes every caller that names it
    // fail instead of landing on another page.
    auto* tabs = get<ui::RowTabWidget>(w, TabbedWindow::tabs);
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption) {
            // Clicks the centre of the tab's own rectangle instead of setting the index, so the
            // switch goes through the tab bar's mouse handling as a user's click does.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            // Lets pending events run before the index is compared; otherwise the click may not
            // yet have changed the page in front.
            settle();
            QCOMPARE(tabs->currentIndex(), i);
            return;
        }
    // Reached when no tab has the caption, e.g. when "Cube" is asked of the area window.
    QFAIL(qPrintable("no page " + caption));
}

QStringList tabCaptions(QWidget* w)
{
    // Captions in tab order, compared as one whole list, so a missing, extra or moved page fails
    // the test.
    auto* tabs = get<QTabWidget>(w, TabbedWindow::tabs);
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// Types (or pastes) "box=text" pairs on a page (none for a window without pages), presses its
// button and returns its result, a box or a label.
QString compute(QWidget* w, const QString& page, const QStringList& inputs, const QString& button,
                const QString& result, bool pasted = false)
{
    // An empty page name skips the tab click, which the Perimeter and Circumference windows need
    // because they have no tabs.
    if (!page.isEmpty())
        choosePage(w, page);
    // Inputs are "box=text" strings as typed() builds them; with pasted set they go in through the
    // clipboard, the path the currency amounts such as "$1,580.17" are tested on.
    fill(w, inputs, pasted);
    click(get<QPushButton>(w, button));
    // Read after the click, so the text is what the button just wrote; text() serves both
    // read-only line edits and labels.
    return text(get<QWidget>(w, result));
}

// The same columns for every shape window: its form, the page (empty for a window without
// pages), the "box=text" inputs, the computing button and the result.
void shapeColumns()
{
    // Rows stream their values in column order, so a data function that adds columns after this
    // call must stream those values after the result.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");
}
} // namespace

class AreaVolumeTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each data row, so every case starts from
    // cleared settings.
    void init() { clearSettings(); }

    void pagesAndThePageInFront_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("closeButton");
        // Pages are listed in tab order; the third value is the page in front when the window
        // opens: Circle for area, Hollow Cylinder for volume.
        QTest::newRow("area") << Area::form
                              << QStringList{"Rectangle", "Triangle", "Circle", "Cone", "Sphere", "Cylinder"}
                              << "Circle" << Area::close;
        QTest::newRow("volume") << Volume::form
                                << QStringList{"Cube", "Cone", "Pyramid", "Cylinder", "Sphere", "Hollow Cylinder"}
                                << "Hollow Cylinder" << Volume::close;
    }
    void pagesAndThePageInFront()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, pages);
        QFETCH(QString, front);
        QFETCH(QString, closeButton);
        Program p;
        QWidget* w = p.open(form);
        QCOMPARE(tabCaptions(w), pages);
        auto* tabs = get<QTabWidget>(w, TabbedWindow::tabs);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), front);
        // Three to a row, every caption can be read in full.
        auto* rows = get<ui::RowTabWidget>(w, TabbedWindow::tabs);
        // Six pages at three to a row make two rows.
        QCOMPARE(rows->rowCount(), 2);
        for (int i = 0; i < tabs->count(); ++i) {
            // i / 3 * 3 is the first tab of i's row: for i = 4 it is 3, so tabs 3, 4 and 5 must
            // share the top edge of tab 3.
            QCOMPARE(rows->tabRect(i).top(), rows->tabRect(i / 3 * 3).top());
            // A tab wider than its caption's advance shows the caption without eliding it.
            QVERIFY(rows->tabRect(i).width() > rows->fontMetrics().horizontalAdvance(tabs->tabText(i)));
        }

        // A page switched to is forgotten when the window is closed.
        choosePage(w, pages.first());
        // The first page is the front page in neither row, so after the switch above, the reopened
        // window shows the front page only if the switch was dropped on close.
        auto* close = get<QPushButton>(w, closeButton);
        QCOMPARE(close->text(), QString("Close"));
        QVERIFY(close->isVisible());
        click(close);
        // After Close, no window with this name is found, so the open below builds a new one.
        QVERIFY(!p.find(form));
        w = p.open(form);
        tabs = get<QTabWidget>(w, TabbedWindow::tabs);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), front);
    }

    // A screen reader names every input by its caption and every result by its page and
    // measure, on every page.
    void inputsAndResultsAreNamed_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("measure");
        QTest::newRow("area") << Area::form << "area";
        QTest::newRow("volume") << Volume::form << "volume";
    }
    void inputsAndResultsAreNamed()
    {
        QFETCH(QString, form);
        QFETCH(QString, measure);
        Program p;
        QWidget* w = p.open(form);
        auto* tabs = get<ui::RowTabWidget>(w, TabbedWindow::tabs);
        QStringList resultNames;
        for (int i = 0; i < tabs->count(); ++i) {
            // Every line edit of the page, inputs and results alike; isReadOnly tells which it is.
            for (QLineEdit* box : tabs->widget(i)->findChildren<QLineEdit*>()) {
                QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(box);
                QVERIFY(seen);
                const QString name = seen->text(QAccessible::Name);
                if (box->isReadOnly()) {
                    // Results are named by page caption and measure, e.g. "Circle area" or "Hollow
                    // Cylinder volume".
                    QCOMPARE(name, tabs->tabText(i) + u' ' + measure);
                    resultNames << name;
                } else {
                    QString caption;
                    // The caption is the text of the label whose buddy is this box; if several
                    // labels point at it, the last one found wins.
                    for (QLabel* l : tabs->widget(i)->findChildren<QLabel*>())
                        if (l->buddy() == box)
                            caption = l->text();
                    // An input with no buddy label fails here, naming the box.
                    QVERIFY2(!caption.isEmpty(), qPrintable(box->objectName()));
                    QCOMPARE(name, caption);
                }
            }
        }
        // Six read-only boxes in all, one per page for both windows.
        QCOMPARE(resultNames.size(), 6);
    }

    void area_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        // The expected texts follow from π taken as 3.1416, with three decimals: r = 2 gives 4 ×
        // 3.1416 = 12.5664, shown as 12.566.
        QTest::newRow("circle") << "Circle" << QStringList{typed(Area::circleRadius, "2")} << Area::circleFind
                                << Area::circleArea << "12.566";
        // Cone surface with radius 3 and slant 5: 3.1416 × 3 × (3 + 5) = 75.3984, shown as 75.398.
        QTest::newRow("cone") << "Cone" << QStringList{typed(Area::coneRadius, "3"), typed(Area::coneSlant, "5")}
                              << Area::coneFind << Area::coneArea << "75.398";
        // 1234 × 10 = 12340, grouped in the default locale as 12,340.000.
        QTest::newRow("rectangle") << "Rectangle"
                                   << QStringList{typed(Area::rectangleLength, "1234"),
                                                  typed(Area::rectangleWidth, "10")}
                                   << Area::rectangleFind << Area::rectangleArea << "12,340.000";
        // 3 × 5 / 2 = 7.5.
        QTest::newRow("triangle") << "Triangle"
                                  << QStringList{typed(Area::triangleHeight, "3"), typed(Area::triangleBase, "5")}
                                  << Area::triangleFind << Area::triangleArea << "7.500";
        // Sphere with r = 2: 16 × 3.1416 = 50.2656, shown as 50.266; 16π = 50.26548 would show
        // 50.265, so this row fixes the constant.
        QTest::newRow("sphere") << "Sphere" << QStringList{typed(Area::sphereRadius, "2")} << Area::sphereFind
                                << Area::sphereArea << "50.266";
        // Cylinder with r = 1, h = 2: 2 × 3.1416 × 1 × (1 + 2) = 18.8496, shown as 18.850 with its
        // trailing zero kept.
        QTest::newRow("cylinder") << "Cylinder"
                                  << QStringList{typed(Area::cylinderRadius, "1"), typed(Area::cylinderHeight, "2")}
                                  << Area::cylinderFind << Area::cylinderArea << "18.850";
        // With no inputs, the empty boxes count as 0 and a result is still written.
        QTest::newRow("empty") << "Cone" << QStringList{} << Area::coneFind << Area::coneArea << "0.000";
        // A box that is not a number also counts as 0, with a result rather than an empty box.
        QTest::newRow("not a number") << "Circle" << QStringList{typed(Area::circleRadius, "r")} << Area::circleFind
                                      << Area::circleArea << "0.000";
        // The radius is squared, so -2 gives the same area as 2.
        QTest::newRow("negative radius") << "Sphere" << QStringList{typed(Area::sphereRadius, "-2")} << Area::sphereFind
                                         << Area::sphereArea << "50.266";
        // Rectangle sides are not checked for sign: -2 × 3 shows -6.000.
        QTest::newRow("negative length") << "Rectangle"
                                         << QStringList{typed(Area::rectangleLength, "-2"),
                                                        typed(Area::rectangleWidth, "3")}
                                         << Area::rectangleFind << Area::rectangleArea << "-6.000";
    }
    void area()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        Program p;
        // Opened through its menu item and then checked to be the Area form, so the menu wiring is
        // tested as well.
        QWidget* w = p.choose(Area::menuItem);
        QCOMPARE(w->objectName(), QString(Area::form));
        QCOMPARE(compute(w, page, inputs, button, result), shown);
        // The result box stays read-only yet enabled.
        QVERIFY(get<QLineEdit>(w, result)->isReadOnly());
        QVERIFY(get<QLineEdit>(w, result)->isEnabled());
    }

    void volume_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        // 4/3 × 3.1416 × 27 = 113.0976, shown as 113.098.
        QTest::newRow("sphere") << "Sphere" << QStringList{typed(Volume::sphereRadius, "3")} << Volume::sphereFind
                                << Volume::sphereVolume << "113.098";
        // 3.1416 × 2² × 3 / 3 = 12.5664, shown as 12.566.
        QTest::newRow("cone") << "Cone" << QStringList{typed(Volume::coneHeight, "3"), typed(Volume::coneRadius, "2")}
                              << Volume::coneFind << Volume::coneVolume << "12.566";
        // Shown with two decimals, unlike the other pages: outer radius 5, inner 5 − 1 = 4, so
        // 3.1416 × 100 × (25 − 16) = 2827.44.
        QTest::newRow("tube") << "Hollow Cylinder"
                              << QStringList{typed(Volume::tubeHeight, "100"), typed(Volume::tubeDiameter, "10"),
                                             typed(Volume::tubeThickness, "1")}
                              << Volume::tubeFind << Volume::tubeVolume << "2,827.44";
        // 2 × 3 × 4 = 24.
        QTest::newRow("cube") << "Cube"
                              << QStringList{typed(Volume::boxLength, "2"), typed(Volume::boxHeight, "3"),
                                             typed(Volume::boxWidth, "4")}
                              << Volume::boxFind << Volume::boxVolume << "24.000";
        // 3 × 4 × 5 / 3 = 20.
        QTest::newRow("pyramid") << "Pyramid"
                                 << QStringList{typed(Volume::pyramidHeight, "3"), typed(Volume::pyramidLength, "4"),
                                                typed(Volume::pyramidWidth, "5")}
                                 << Volume::pyramidFind << Volume::pyramidVolume << "20.000";
        QTest::newRow("cylinder") << "Cylinder"
                                  << QStringList{typed(Volume::cylinderRadius, "1"), typed(Volume::cylinderHeight, "1")}
                                  << Volume::cylinderFind << Volume::cylinderVolume << "3.142";
        QTest::newRow("empty cube") << "Cube" << QStringList{} << Volume::boxFind << Volume::boxVolume << "0.000";
        // Empty, the tube page still keeps its two decimals: 0.00.
        QTest::newRow("empty tube") << "Hollow Cylinder" << QStringList{} << Volume::tubeFind << Volume::tubeVolume
                                    << "0.00";
        // Diameter 2 and thickness 2 leave an inner radius of 1 − 2 = −1, whose square equals the
        // outer one, so the wall volume is 0.
        QTest::newRow("wall as thick as the tube")
            << "Hollow Cylinder"
            << QStringList{typed(Volume::tubeHeight, "5"), typed(Volume::tubeDiameter, "2"),
                           typed(Volume::tubeThickness, "2")}
            << Volume::tubeFind << Volume::tubeVolume << "0.00";
        // Outer radius 0.5, inner 0.5 − 2 = −1.5: 3.1416 × 1 × (0.25 − 2.25) = −6.2832, shown as
        // −6.28 rather than refused.
        QTest::newRow("wall thicker than the tube")
            << "Hollow Cylinder"
            << QStringList{typed(Volume::tubeHeight, "1"), typed(Volume::tubeDiameter, "1"),
                           typed(Volume::tubeThickness, "2")}
            << Volume::tubeFind << Volume::tubeVolume << "-6.28";
        // The radius is cubed, so its sign carries through, unlike in the sphere area.
        QTest::newRow("negative radius") << "Sphere" << QStringList{typed(Volume::sphereRadius, "-3")}
                                         << Volume::sphereFind << Volume::sphereVolume << "-113.098";
    }
    void volume()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        Program p;
        QWidget* w = p.choose(Volume::menuItem);
        QCOMPARE(w->objectName(), QString(Volume::form));
        QCOMPARE(compute(w, page, inputs, button, result), shown);
    }

    void enterComputesOnItsPage()
    {
        Program p;
        QWidget* w = p.open(Volume::form);
        choosePage(w, "Cylinder");
        type(get<QLineEdit>(w, Volume::cylinderRadius), "2");
        type(get<QLineEdit>(w, Volume::cylinderHeight), "1");
        // Return in the height box computes the Cylinder page: 3.1416 × 2² × 1 = 12.5664, shown as
        // 12.566.
        QTest::keyClick(get<QLineEdit>(w, Volume::cylinderHeight), Qt::Key_Return);
        settle();
        QCOMPARE(text(get<QLineEdit>(w, Volume::cylinderVolume)), QString("12.566"));
        // The tube result stays empty: Return computed only the page in front.
        QCOMPARE(text(get<QLineEdit>(w, Volume::tubeVolume)), QString());
    }
};

class PerimeterCircumferenceTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void perimeter_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("shown");
        // 2 × (12 + 5.5) = 35.
        QTest::newRow("example") << "12" << "5.5" << "35.000";
        QTest::newRow("empty") << "" << "" << "0.000";
        // The number before the unit is read and the empty width counts as 0: 2 × 12 = 24.
        QTest::newRow("with a unit") << "12 ft" << "" << "24.000";
        // 2 × (−3 + 1) = −4; negative sides pass through.
        QTest::newRow("negative") << "-3" << "1" << "-4.000";
        // 2 × 1500 = 3000, grouped.
        QTest::newRow("grouped") << "1000" << "500" << "3,000.000";
    }
    void perimeter()
    {
        QFETCH(QString, length);
        QFETCH(QString, width);
        QFETCH(QString, shown);
        Program p;
        QWidget* w = p.choose(Perimeter::menuItem);
        QCOMPARE(w->objectName(), QString(Perimeter::form));
        type(get<QLineEdit>(w, Perimeter::length), length);
        type(get<QLineEdit>(w, Perimeter::width), width);
        click(get<QPushButton>(w, Perimeter::find));
        QCOMPARE(text(get<QLabel>(w, Perimeter::perimeter)), shown);
    }

    void circumference_data()
    {
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QString>("shown");
        // 2 × 3.1416 × 10 = 62.832; for 1000 the same constant gives 6283.2, which 2000π would
        // show as 6,283.185.
        QTest::newRow("10") << "10" << "62.832";
        QTest::newRow("1000") << "1000" << "6,283.200";
        QTest::newRow("empty") << "" << "0.000";
        // The sign carries through: −6.2832, shown as −6.283.
        QTest::newRow("negative") << "-1" << "-6.283";
    }
    void circumference()
    {
        QFETCH(QString, radius);
        QFETCH(QString, shown);
        Program p;
        QWidget* w = p.choose(Circumference::menuItem);
        QCOMPARE(w->objectName(), QString(Circumference::form));
        type(get<QLineEdit>(w, Circumference::radius), radius);
        click(get<QPushButton>(w, Circumference::find));
        QCOMPARE(text(get<QLabel>(w, Circumference::circumference)), shown);
    }

    void findAgainAndClear()
    {
        Program p;
        QWidget* per = p.open(Perimeter::form);
        type(get<QLineEdit>(per, Perimeter::length), "12");
        type(get<QLineEdit>(per, Perimeter::width), "5.5");
        click(get<QPushButton>(per, Perimeter::find));
        QCOMPARE(text(get<QLabel>(per, Perimeter::perimeter)), QString("35.000"));
        click(get<QPushButton>(per, Perimeter::clear));
        QCOMPARE(text(get<QLineEdit>(per, Perimeter::length)), QString());
        QCOMPARE(text(get<QLineEdit>(per, Perimeter::width)), QString());
        QCOMPARE(text(get<QLabel>(per, Perimeter::perimeter)), QString());

        QWidget* cir = p.open(Circumference::form);
        type(get<QLineEdit>(cir, Circumference::radius), "10");
        click(get<QPushButton>(cir, Circumference::find));
        // The second Find shows 6.283, the result for radius 1, so type() replaces the box's text
        // rather than adding to "10".
        type(get<QLineEdit>(cir, Circumference::radius), "1");
        click(get<QPushButton>(cir, Circumference::find));
        QCOMPARE(text(get<QLabel>(cir, Circumference::circumference)), QString("6.283"));
        // Clear empties the input and the result label together.
        click(get<QPushButton>(cir, Circumference::clear));
        QCOMPARE(text(get<QLineEdit>(cir, Circumference::radius)), QString());
        QCOMPARE(text(get<QLabel>(cir, Circumference::circumference)), QString());
        click(get<QPushButton>(cir, Circumference::close));
        // Close removes the window, so find returns nothing.
        QVERIFY(!p.find(Circumference::form));
    }
};

// What the four shape windows share: numbers as the user writes them, results that belong to
// the inputs shown, and a measure too big for the calculator.
class ShapeWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void numbersInTheUsersFormat_data()
    {
        shapeColumns();
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("shown");
        auto row = [](const char* name, const char* form, const char* page, QStringList inputs,
                      const char* button, const char* result, const char* locale, bool pasted,
                      const char* shown) {
            // Each row streams form, page, inputs, button and result first, in shapeColumns'
            // order, and then locale, pasted and shown.
            QTest::newRow(name) << form << page << inputs << button << result << locale << pasted
                                << shown;
        };
        // In en_US "1,000" reads as one thousand: 1000 × 2.5 = 2500.
        row("area, grouped", Area::form, "Rectangle",
            {typed(Area::rectangleLength, "1,000"), typed(Area::rectangleWidth, "2.5")}, Area::rectangleFind,
            Area::rectangleArea, "en_US", false, "2,500.000");
        // The pasted amount loses its "$" and grouping: 3.1416 × 1580.17² = 7844377.998.
        row("area, pasted amount", Area::form, "Circle", {typed(Area::circleRadius, "$1,580.17")}, Area::circleFind,
            Area::circleArea, "en_US", true, "7,844,377.998");
        // In de_DE the comma is the decimal sign and the point groups: 2.5 × 1000 / 2 = 1250,
        // written 1.250,000.
        row("area, German", Area::form, "Triangle",
            {typed(Area::triangleHeight, "2,5"), typed(Area::triangleBase, "1.000")}, Area::triangleFind,
            Area::triangleArea, "de_DE", false, "1.250,000");
        row("volume, grouped", Volume::form, "Cube",
            {typed(Volume::boxLength, "1,000"), typed(Volume::boxHeight, "1,000"), typed(Volume::boxWidth, "2.5")},
            Volume::boxFind, Volume::boxVolume, "en_US", false, "2,500,000.000");
        // 3.1416 × 1² × 1000 = 3141.6.
        row("volume, pasted amounts", Volume::form, "Cylinder",
            {typed(Volume::cylinderRadius, "$1.00"), typed(Volume::cylinderHeight, "$1,000.00")}, Volume::cylinderFind,
            Volume::cylinderVolume, "en_US", true, "3,141.600");
        // Height 1000, outer radius 5.25, inner 4.75: 3.1416 × 1000 × (5.25² − 4.75²) = 3.1416 ×
        // 1000 × 5 = 15708, shown with the tube's two decimals as 15.708,00.
        row("volume, German", Volume::form, "Hollow Cylinder",
            {typed(Volume::tubeHeight, "1.000"), typed(Volume::tubeDiameter, "10,5"),
             typed(Volume::tubeThickness, "0,5")},
            Volume::tubeFind, Volume::tubeVolume, "de_DE", false, "15.708,00");
        row("perimeter, grouped", Perimeter::form, "",
            {typed(Perimeter::length, "1,000"), typed(Perimeter::width, "2.5")}, Perimeter::find, Perimeter::perimeter,
            "en_US", false, "2,005.000");
        // 2 × (1580.17 + 19.83) = 3200.
        row("perimeter, pasted amounts", Perimeter::form, "",
            {typed(Perimeter::length, "$1,580.17"), typed(Perimeter::width, "$19.83")}, Perimeter::find,
            Perimeter::perimeter, "en_US", true, "3,200.000");
        // 2 × (12.5 + 5) = 35, written in German form.
        row("perimeter, German", Perimeter::form, "", {typed(Perimeter::length, "12,5"), typed(Perimeter::width, "5")},
            Perimeter::find, Perimeter::perimeter, "de_DE", false, "35,000");
        row("circumference, grouped", Circumference::form, "", {typed(Circumference::radius, "1,000")},
            Circumference::find, Circumference::circumference, "en_US", false, "6,283.200");
        row("circumference, pasted amount", Circumference::form, "", {typed(Circumference::radius, "$1,000.00")},
            Circumference::find, Circumference::circumference, "en_US", true, "6,283.200");
        // The euro sign after the German amount is dropped: 2 × 3.1416 × 1000.5 = 6286.3416, shown
        // as 6.286,342.
        row("circumference, German pasted amount", Circumference::form, "",
            {typed(Circumference::radius, "1.000,50 €")}, Circumference::find, Circumference::circumference, "de_DE",
            true, "6.286,342");
    }
    void numbersInTheUsersFormat()
    {
        QFETCH(QString, form);
        QFETCH(QString, page);
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, locale);
        QFETCH(bool, pasted);
        QFETCH(QString, shown);
        // The locale is set before the Program and its window are made, so the boxes read and
        // write in it.
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(form);
        QCOMPARE(compute(w, page, inputs, button, result, pasted), shown);
    }

    // A user edit of an input clears the result computed from it at once; the results of other
    // pages stay, and so does the result when the page is switched or Compute pressed again.
    void anEditClearsTheResult_data()
    {
        shapeColumns();
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("otherPage");
        QTest::addColumn<QStringList>("otherInputs");
        QTest::addColumn<QString>("otherButton");
        QTest::addColumn<QString>("otherResult");
        // Each row also names a second page to compute first; the two windows without pages leave
        // those four columns empty, and that part is skipped.
        QTest::newRow("area") << Area::form << "Rectangle"
                              << QStringList{typed(Area::rectangleLength, "2"), typed(Area::rectangleWidth, "3")}
                              << Area::rectangleFind << Area::rectangleArea << "6.000"
                              << "Circle" << QStringList{typed(Area::circleRadius, "2")} << Area::circleFind
                              << Area::circleArea;
        QTest::newRow("volume") << Volume::form << "Cube"
                                << QStringList{typed(Volume::boxLength, "2"), typed(Volume::boxHeight, "3"),
                                               typed(Volume::boxWidth, "4")}
                                << Volume::boxFind << Volume::boxVolume << "24.000"
                                << "Sphere" << QStringList{typed(Volume::sphereRadius, "3")} << Volume::sphereFind
                                << Volume::sphereVolume;
        QTest::newRow("perimeter") << Perimeter::form << ""
                                   << QStringList{typed(Perimeter::length, "12"), typed(Perimeter::width, "5.5")}
                                   << Perimeter::find << Perimeter::perimeter << "35.000"
                                   << "" << QStringList{} << ""
                                   << "";
        QTest::newRow("circumference") << Circumference::form << "" << QStringList{typed(Circumference::radius, "10")}
                                       << Circumference::find << Circumference::circumference << "62.832"
                                       << "" << QStringList{} << ""
                                       << "";
    }
    void anEditClearsTheResult()
    {
        QFETCH(QString, form);
        QFETCH(QString, page);
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        QFETCH(QString, otherPage);
        QFETCH(QStringList, otherInputs);
        QFETCH(QString, otherButton);
        QFETCH(QString, otherResult);
        Program p;
        QWidget* w = p.open(form);
        QString other;
        // Computed before the main page, so the end can check that edits on one page leave this
        // result alone.
        if (!otherPage.isEmpty())
            other = compute(w, otherPage, otherInputs, otherButton, otherResult);
        QCOMPARE(compute(w, page, inputs, button, result), shown);
        // With no new inputs, pressing the button again gives the same text.
        QCOMPARE(compute(w, page, {}, button, result), shown); // again, from the same inputs

        // Every input, and every kind of edit: typing, deleting, pasting.
        for (const QString& in : inputs) {
            // The box name is the part of "box=text" before the '='.
            QLineEdit* box = get<QLineEdit>(w, in.left(in.indexOf(u'=')));
            const QString was = box->text();
            QTest::keyClick(box, Qt::Key_End);
            // End and then the 0 key add a digit as a user would; the result must clear at this
            // keystroke, before any button is pressed.
            QTest::keyClick(box, Qt::Key_0);
            QCOMPARE(text(get<QWidget>(w, result)), QString());
            box->setText(was); // a program write clears nothing
            // Computing from the restored text brings the result back, so each later edit starts
            // from a filled result.
            click(get<QPushButton>(w, button));
            QCOMPARE(text(get<QWidget>(w, result)), shown);
            // setText left the cursor at the end, so Backspace deletes the last character, and
            // that deletion also clears the result.
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(text(get<QWidget>(w, result)), QString());
            // Pasting the old text back is an edit too; the click after it recomputes.
            paste(box, was);
            click(get<QPushButton>(w, button));
            QCOMPARE(text(get<QWidget>(w, result)), shown);
        }
        // A typed replacement clears the result as well.
        type(get<QLineEdit>(w, inputs.first().left(inputs.first().indexOf(u'='))), "1");
        QCOMPARE(text(get<QWidget>(w, result)), QString());
        if (!otherPage.isEmpty()) {
            QVERIFY(!other.isEmpty());
            choosePage(w, otherPage);
            // The other page still shows what it computed before any of these edits.
            QCOMPARE(text(get<QWidget>(w, otherResult)), other);
        }
    }

    // A measure beyond the range of a double: no "inf" and no earlier result, and the input too
    // big for the calculator is marked until it is edited. Other pages keep their results.
    void tooBigClearsTheResultAndMarksTheInput_data()
    {
        shapeColumns();
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("huge");
        // The last value names the box that gets 1E+308, a finite double that makes the result
        // overflow.
        QTest::newRow("area: rectangle") << Area::form << "Rectangle"
                                         << QStringList{typed(Area::rectangleLength, "2"),
                                                        typed(Area::rectangleWidth, "3")}
                                         << Area::rectangleFind << Area::rectangleArea << "6.000"
                                         << Area::rectangleWidth;
        // Here the huge measure is the slant: with radius 1, a slant of 1E+308 makes the surface
        // overflow.
        QTest::newRow("area: cone, the slant larger")
            << Area::form << "Cone" << QStringList{typed(Area::coneRadius, "1"), typed(Area::coneSlant, "1")}
            << Area::coneFind << Area::coneArea << "6.283" << Area::coneSlant;
        QTest::newRow("volume: sphere") << Volume::form << "Sphere" << QStringList{typed(Volume::sphereRadius, "3")}
                                        << Volume::sphereFind << Volume::sphereVolume << "113.098"
                                        << Volume::sphereRadius;
        QTest::newRow("volume: tube") << Volume::form << "Hollow Cylinder"
                                      << QStringList{typed(Volume::tubeHeight, "100"),
                                                     typed(Volume::tubeDiameter, "10"),
                                                     typed(Volume::tubeThickness, "1")}
                                      << Volume::tubeFind << Volume::tubeVolume << "2,827.44" << Volume::tubeHeight;
        QTest::newRow("perimeter") << Perimeter::form << ""
                                   << QStringList{typed(Perimeter::length, "12"), typed(Perimeter::width, "5.5")}
                                   << Perimeter::find << Perimeter::perimeter << "35.000" << Perimeter::length;
        QTest::newRow("circumference") << Circumference::form << "" << QStringList{typed(Circumference::radius, "10")}
                                       << Circumference::find << Circumference::circumference << "62.832"
                                       << Circumference::radius;
    }
    void tooBigClearsTheResultAndMarksTheInput()
    {
        QFETCH(QString, form);
        QFETCH(QString, page);
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        QFETCH(QString, huge);
        Program p;
        QWidget* w = p.open(form);
        QCOMPARE(compute(w, page, inputs, button, result), shown);
        QLineEdit* box = get<QLineEdit>(w, huge);
        const QString was = box->text();
        // Only the huge box is refilled; the other inputs keep their values, and the result goes
        // empty instead of showing an infinity or the earlier result.
        QCOMPARE(compute(w, page, {huge + "=1E+308"}, button, result), QString());
        // The mark is checked both through fault() and as the box's tool tip.
        QCOMPARE(fault(w, huge), QString("too big for this calculator"));
        QCOMPARE(box->toolTip(), QString("too big for this calculator"));
        // Inputs other than the huge one carry no mark.
        for (const QString& in : inputs)
            if (!in.startsWith(huge + "="))
                QCOMPARE(fault(w, in.left(in.indexOf(u'='))), QString());
        // Beyond a double, the box is just as much at fault.
        QCOMPARE(compute(w, page, {huge + "=1E+400"}, button, result), QString());
        // 1E+400 can't be held by a double at all, and it is marked the same way as an overflowing
        // result.
        QCOMPARE(fault(w, huge), QString("too big for this calculator"));

        // Typing the old value is a user edit, which removes the mark before any button is
        // pressed.
        type(box, was);
        QCOMPARE(fault(w, huge), QString());
        click(get<QPushButton>(w, button));
        QCOMPARE(text(get<QWidget>(w, result)), shown);
    }

    void otherPagesKeepTheirResultsAfterAFailure()
    {
        Program p;
        QWidget* w = p.open(Area::form);
        QCOMPARE(compute(w, "Circle", {typed(Area::circleRadius, "2")}, Area::circleFind, Area::circleArea),
                 QString("12.566"));
        // 1E+200 × 1E+200 = 1E+400 overflows though each side alone fits; the length box is the
        // one checked for the mark.
        QCOMPARE(compute(w, "Rectangle",
                         {typed(Area::rectangleLength, "1E+200"), typed(Area::rectangleWidth, "1E+200")},
                         Area::rectangleFind, Area::rectangleArea),
                 QString());
        QCOMPARE(fault(w, Area::rectangleLength), QString("too big for this calculator"));
        choosePage(w, "Circle");
        // Back on Circle, its earlier result and its unmarked radius remain, so a failure on one
        // page leaves the others alone.
        QCOMPARE(text(get<QLineEdit>(w, Area::circleArea)), QString("12.566"));
        QCOMPARE(fault(w, Area::circleRadius), QString());
    }
};

NUMBRELLA_TEST(AreaVolumeTest)
NUMBRELLA_TEST(PerimeterCircumferenceTest)
NUMBRELLA_TEST(ShapeWindowsTest)
#include "shape_windows_test.moc"
