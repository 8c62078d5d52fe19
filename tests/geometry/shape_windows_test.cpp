// The area, volume, perimeter and circumference windows, driven as a user drives them.
#include "common/row_tab_widget.h"
#include "common/ui.h"
#include "support/harness.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QPushButton>
#include <QTabWidget>

using namespace testsupport;

namespace {
// Brings a page to the front by clicking its tab.
void choosePage(QWidget* w, const QString& caption)
{
    auto* tabs = get<ui::RowTabWidget>(w, "SSTab1");
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            settle();
            QCOMPARE(tabs->currentIndex(), i);
            return;
        }
    QFAIL(qPrintable("no page " + caption));
}

QStringList tabCaptions(QWidget* w)
{
    auto* tabs = get<QTabWidget>(w, "SSTab1");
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
    if (!page.isEmpty())
        choosePage(w, page);
    fill(w, inputs, pasted);
    click(get<QPushButton>(w, button));
    return text(get<QWidget>(w, result));
}

// The same columns for every shape window: its form, the page (empty for a window without
// pages), the "box=text" inputs, the computing button and the result.
void shapeColumns()
{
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
    void init() { clearSettings(); }

    void pages_and_the_page_in_front_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("closeButton");
        QTest::newRow("area") << "Form6"
                              << QStringList{"Rectangle", "Triangle", "Circle", "Cone", "Sphere", "Cylinder"}
                              << "Circle" << "Command7";
        QTest::newRow("volume")
            << "Form8" << QStringList{"Cube", "Cone", "Pyramid", "Cylinder", "Sphere", "Hollow Cylinder"}
            << "Hollow Cylinder" << "Command6";
    }
    void pages_and_the_page_in_front()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, pages);
        QFETCH(QString, front);
        QFETCH(QString, closeButton);
        Program p;
        QWidget* w = p.open(form);
        QCOMPARE(tabCaptions(w), pages);
        auto* tabs = get<QTabWidget>(w, "SSTab1");
        QCOMPARE(tabs->tabText(tabs->currentIndex()), front);
        // Three to a row, every caption can be read in full.
        auto* rows = get<ui::RowTabWidget>(w, "SSTab1");
        QCOMPARE(rows->rowCount(), 2);
        for (int i = 0; i < tabs->count(); ++i) {
            QCOMPARE(rows->tabRect(i).top(), rows->tabRect(i / 3 * 3).top());
            QVERIFY(rows->tabRect(i).width() > rows->fontMetrics().horizontalAdvance(tabs->tabText(i)));
        }

        // A page switched to is forgotten when the window is closed.
        choosePage(w, pages.first());
        auto* close = get<QPushButton>(w, closeButton);
        QCOMPARE(close->text(), QString("Close"));
        QVERIFY(close->isVisible());
        click(close);
        QVERIFY(!p.find(form));
        w = p.open(form);
        tabs = get<QTabWidget>(w, "SSTab1");
        QCOMPARE(tabs->tabText(tabs->currentIndex()), front);
    }

    // A screen reader names every input by its caption and every result by its page and
    // measure, on every page.
    void inputs_and_results_are_named_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("measure");
        QTest::newRow("area") << "Form6" << "area";
        QTest::newRow("volume") << "Form8" << "volume";
    }
    void inputs_and_results_are_named()
    {
        QFETCH(QString, form);
        QFETCH(QString, measure);
        Program p;
        QWidget* w = p.open(form);
        auto* tabs = get<ui::RowTabWidget>(w, "SSTab1");
        QStringList resultNames;
        for (int i = 0; i < tabs->count(); ++i) {
            for (QLineEdit* box : tabs->widget(i)->findChildren<QLineEdit*>()) {
                QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(box);
                QVERIFY(seen);
                const QString name = seen->text(QAccessible::Name);
                if (box->isReadOnly()) {
                    QCOMPARE(name, tabs->tabText(i) + u' ' + measure);
                    resultNames << name;
                } else {
                    QString caption;
                    for (QLabel* l : tabs->widget(i)->findChildren<QLabel*>())
                        if (l->buddy() == box)
                            caption = l->text();
                    QVERIFY2(!caption.isEmpty(), qPrintable(box->objectName()));
                    QCOMPARE(name, caption);
                }
            }
        }
        QCOMPARE(resultNames.size(), 6);
    }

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
        QWidget* w = p.choose("mnuArea");
        QCOMPARE(w->objectName(), QString("Form6"));
        QCOMPARE(compute(w, page, inputs, button, result), shown);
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

    void find_again_and_clear()
    {
        Program p;
        QWidget* per = p.open("Form20");
        type(get<QLineEdit>(per, "Text1"), "12");
        type(get<QLineEdit>(per, "Text2"), "5.5");
        click(get<QPushButton>(per, "Command1"));
        QCOMPARE(text(get<QLabel>(per, "Label3")), QString("35.000"));
        click(get<QPushButton>(per, "Command3"));
        QCOMPARE(text(get<QLineEdit>(per, "Text1")), QString());
        QCOMPARE(text(get<QLineEdit>(per, "Text2")), QString());
        QCOMPARE(text(get<QLabel>(per, "Label3")), QString());

        QWidget* cir = p.open("Form19");
        type(get<QLineEdit>(cir, "Text1"), "10");
        click(get<QPushButton>(cir, "Command1"));
        type(get<QLineEdit>(cir, "Text1"), "1");
        click(get<QPushButton>(cir, "Command1"));
        QCOMPARE(text(get<QLabel>(cir, "Label2")), QString("6.283"));
        click(get<QPushButton>(cir, "Command3"));
        QCOMPARE(text(get<QLineEdit>(cir, "Text1")), QString());
        QCOMPARE(text(get<QLabel>(cir, "Label2")), QString());
        click(get<QPushButton>(cir, "Command2"));
        QVERIFY(!p.find("Form19"));
    }
};

// What the four shape windows share: numbers as the user writes them, results that belong to
// the inputs shown, and a measure too big for the calculator.
class ShapeWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void numbers_in_the_users_format_data()
    {
        shapeColumns();
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("shown");
        auto row = [](const char* name, const char* form, const char* page, QStringList inputs,
                      const char* button, const char* result, const char* locale, bool pasted,
                      const char* shown) {
            QTest::newRow(name) << form << page << inputs << button << result << locale << pasted
                                << shown;
        };
        row("area, grouped", "Form6", "Rectangle", {"Text1=1,000", "Text2=2.5"}, "Command1", "Text3",
            "en_US", false, "2,500.000");
        row("area, pasted amount", "Form6", "Circle", {"Text19=$1,580.17"}, "Command5", "Text20",
            "en_US", true, "7,844,377.998");
        row("area, German", "Form6", "Triangle", {"Text4=2,5", "Text5=1.000"}, "Command2", "Text6",
            "de_DE", false, "1.250,000");
        row("volume, grouped", "Form8", "Cube", {"Text21=1,000", "Text22=1,000", "Text23=2.5"},
            "Command5", "Text24", "en_US", false, "2,500,000.000");
        row("volume, pasted amounts", "Form8", "Cylinder", {"Text1=$1.00", "Text2=$1,000.00"},
            "Command1", "Text3", "en_US", true, "3,141.600");
        row("volume, German", "Form8", "Hollow Cylinder", {"Text28=1.000", "Text29=10,5", "Text30=0,5"},
            "Command7", "Text33", "de_DE", false, "15.708,00");
        row("perimeter, grouped", "Form20", "", {"Text1=1,000", "Text2=2.5"}, "Command1", "Label3",
            "en_US", false, "2,005.000");
        row("perimeter, pasted amounts", "Form20", "", {"Text1=$1,580.17", "Text2=$19.83"},
            "Command1", "Label3", "en_US", true, "3,200.000");
        row("perimeter, German", "Form20", "", {"Text1=12,5", "Text2=5"}, "Command1", "Label3",
            "de_DE", false, "35,000");
        row("circumference, grouped", "Form19", "", {"Text1=1,000"}, "Command1", "Label2", "en_US",
            false, "6,283.200");
        row("circumference, pasted amount", "Form19", "", {"Text1=$1,000.00"}, "Command1", "Label2",
            "en_US", true, "6,283.200");
        row("circumference, German pasted amount", "Form19", "", {"Text1=1.000,50 €"}, "Command1",
            "Label2", "de_DE", true, "6.286,342");
    }
    void numbers_in_the_users_format()
    {
        QFETCH(QString, form);
        QFETCH(QString, page);
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, locale);
        QFETCH(bool, pasted);
        QFETCH(QString, shown);
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(form);
        QCOMPARE(compute(w, page, inputs, button, result, pasted), shown);
    }

    // A user edit of an input clears the result computed from it at once; the results of other
    // pages stay, and so does the result when the page is switched or Compute pressed again.
    void an_edit_clears_the_result_data()
    {
        shapeColumns();
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("otherPage");
        QTest::addColumn<QStringList>("otherInputs");
        QTest::addColumn<QString>("otherButton");
        QTest::addColumn<QString>("otherResult");
        QTest::newRow("area") << "Form6" << "Rectangle" << QStringList{"Text1=2", "Text2=3"} << "Command1"
                              << "Text3" << "6.000" << "Circle" << QStringList{"Text19=2"} << "Command5"
                              << "Text20";
        QTest::newRow("volume") << "Form8" << "Cube" << QStringList{"Text21=2", "Text22=3", "Text23=4"}
                                << "Command5" << "Text24" << "24.000" << "Sphere"
                                << QStringList{"Text6=3"} << "Command2" << "Text7";
        QTest::newRow("perimeter") << "Form20" << "" << QStringList{"Text1=12", "Text2=5.5"} << "Command1"
                                   << "Label3" << "35.000" << "" << QStringList{} << "" << "";
        QTest::newRow("circumference") << "Form19" << "" << QStringList{"Text1=10"} << "Command1"
                                       << "Label2" << "62.832" << "" << QStringList{} << "" << "";
    }
    void an_edit_clears_the_result()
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
        if (!otherPage.isEmpty())
            other = compute(w, otherPage, otherInputs, otherButton, otherResult);
        QCOMPARE(compute(w, page, inputs, button, result), shown);
        QCOMPARE(compute(w, page, {}, button, result), shown); // again, from the same inputs

        // Every input, and every kind of edit: typing, deleting, pasting.
        for (const QString& in : inputs) {
            QLineEdit* box = get<QLineEdit>(w, in.left(in.indexOf(u'=')));
            const QString was = box->text();
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_0);
            QCOMPARE(text(get<QWidget>(w, result)), QString());
            box->setText(was); // a program write clears nothing
            click(get<QPushButton>(w, button));
            QCOMPARE(text(get<QWidget>(w, result)), shown);
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(text(get<QWidget>(w, result)), QString());
            paste(box, was);
            click(get<QPushButton>(w, button));
            QCOMPARE(text(get<QWidget>(w, result)), shown);
        }
        type(get<QLineEdit>(w, inputs.first().left(inputs.first().indexOf(u'='))), "1");
        QCOMPARE(text(get<QWidget>(w, result)), QString());
        if (!otherPage.isEmpty()) {
            QVERIFY(!other.isEmpty());
            choosePage(w, otherPage);
            QCOMPARE(text(get<QWidget>(w, otherResult)), other);
        }
    }

    // A measure beyond the range of a double: no "inf" and no earlier result, and the input too
    // big for the calculator is marked until it is edited. Other pages keep their results.
    void too_big_clears_the_result_and_marks_the_input_data()
    {
        shapeColumns();
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("huge");
        QTest::newRow("area: rectangle") << "Form6" << "Rectangle" << QStringList{"Text1=2", "Text2=3"}
                                         << "Command1" << "Text3" << "6.000" << "Text2";
        QTest::newRow("area: cone, the slant larger") << "Form6" << "Cone" << QStringList{"Text23=1", "Text21=1"}
                                      << "Command6" << "Text24" << "6.283" << "Text21";
        QTest::newRow("volume: sphere") << "Form8" << "Sphere" << QStringList{"Text6=3"} << "Command2"
                                        << "Text7" << "113.098" << "Text6";
        QTest::newRow("volume: tube") << "Form8" << "Hollow Cylinder"
                                      << QStringList{"Text28=100", "Text29=10", "Text30=1"} << "Command7"
                                      << "Text33" << "2,827.44" << "Text28";
        QTest::newRow("perimeter") << "Form20" << "" << QStringList{"Text1=12", "Text2=5.5"} << "Command1"
                                   << "Label3" << "35.000" << "Text1";
        QTest::newRow("circumference") << "Form19" << "" << QStringList{"Text1=10"} << "Command1"
                                       << "Label2" << "62.832" << "Text1";
    }
    void too_big_clears_the_result_and_marks_the_input()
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
        QCOMPARE(compute(w, page, {huge + "=1E+308"}, button, result), QString());
        QCOMPARE(fault(w, huge), QString("too big for this calculator"));
        QCOMPARE(box->toolTip(), QString("too big for this calculator"));
        for (const QString& in : inputs)
            if (!in.startsWith(huge + "="))
                QCOMPARE(fault(w, in.left(in.indexOf(u'='))), QString());
        // Beyond a double, the box is just as much at fault.
        QCOMPARE(compute(w, page, {huge + "=1E+400"}, button, result), QString());
        QCOMPARE(fault(w, huge), QString("too big for this calculator"));

        type(box, was);
        QCOMPARE(fault(w, huge), QString());
        click(get<QPushButton>(w, button));
        QCOMPARE(text(get<QWidget>(w, result)), shown);
    }

    void other_pages_keep_their_results_after_a_failure()
    {
        Program p;
        QWidget* w = p.open("Form6");
        QCOMPARE(compute(w, "Circle", {"Text19=2"}, "Command5", "Text20"), QString("12.566"));
        QCOMPARE(compute(w, "Rectangle", {"Text1=1E+200", "Text2=1E+200"}, "Command1", "Text3"),
                 QString());
        QCOMPARE(fault(w, "Text1"), QString("too big for this calculator"));
        choosePage(w, "Circle");
        QCOMPARE(text(get<QLineEdit>(w, "Text20")), QString("12.566"));
        QCOMPARE(fault(w, "Text19"), QString());
    }
};

NUMBRELLA_TEST(AreaVolumeTest)
NUMBRELLA_TEST(PerimeterCircumferenceTest)
NUMBRELLA_TEST(ShapeWindowsTest)
#include "shape_windows_test.moc"
