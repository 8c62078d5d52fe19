// The two tabbed windows: fish weight and thermal expansion.
#include "support/harness.h"
#include "support/testmain.h"

#include "common/calc_window.h"
#include "common/row_tab_widget.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace testsupport;

namespace {
void showTab(QWidget* w, const QString& caption)
{
    auto* tabs = get<QTabWidget>(w, "SSTab1");
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption)
            tabs->setCurrentIndex(i);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), caption);
}

// Fills boxes given as "name=text", typed or pasted.
QString currentTab(QWidget* w)
{
    auto* tabs = get<QTabWidget>(w, "SSTab1");
    return tabs->tabText(tabs->currentIndex());
}
} // namespace

class FishWeightTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void opens_on_walleye_with_close_box()
    {
        Program p;
        QWidget* w = p.choose("mnuFish");
        QVERIFY(w);
        QCOMPARE(currentTab(w), QString("Walleye"));
        auto* tabs = get<QTabWidget>(w, "SSTab1");
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        QCOMPARE(captions, (QStringList{"Sunfish", "Pike", "Walleye", "Trout", "Bass"}));
        QCOMPARE(static_cast<ui::CalcWindow*>(w)->border(), ui::CalcWindow::Border::ToolWithClose);
        QVERIFY(get<QPushButton>(w, "Command6")->isVisible());
    }

    void weight_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("length"); // box name and text, "name=text"
        QTest::addColumn<QString>("girth");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // Length squared times girth: 20 x 20 x 14 / 1200, not 20 x 14 x 14.
        QTest::newRow("bass") << "Bass" << "Text1=20" << "Text2=14" << "Command1" << "Text3" << "4.67";
        QTest::newRow("trout") << "Trout" << "Text7=20" << "Text8=12" << "Command2" << "Text9" << "6.00";
        QTest::newRow("walleye") << "Walleye" << "Text17=20" << "" << "Command4" << "Text18" << "2.96";
        QTest::newRow("sunfish") << "Sunfish" << "Text13=8" << "" << "Command3" << "Text14" << "0.43";
        QTest::newRow("pike") << "Pike" << "Text21=30" << "" << "Command5" << "Text22" << "7.71";
        QTest::newRow("bass empty") << "Bass" << "" << "Text2=14" << "Command1" << "Text3" << "0.00";
        QTest::newRow("trout empty") << "Trout" << "" << "" << "Command2" << "Text9" << "0.00";
        QTest::newRow("walleye empty") << "Walleye" << "" << "" << "Command4" << "Text18" << "0.00";
        QTest::newRow("sunfish empty") << "Sunfish" << "" << "" << "Command3" << "Text14" << "0.00";
        QTest::newRow("pike empty") << "Pike" << "" << "" << "Command5" << "Text22" << "0.00";
        QTest::newRow("huge keeps empty") << "Pike" << "Text21=1E200" << "" << "Command5" << "Text22" << "";
    }
    void weight()
    {
        QFETCH(QString, tab);
        QFETCH(QString, length);
        QFETCH(QString, girth);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        Program p;
        QWidget* w = p.open("Form26");
        showTab(w, tab);
        fill(w, {length, girth});
        click(get<QPushButton>(w, button));
        QCOMPARE(text(get<QLineEdit>(w, result)), expected);
        // Read, selected and copied, never typed into; never greyed out.
        QVERIFY(get<QLineEdit>(w, result)->isReadOnly());
        QVERIFY(get<QLineEdit>(w, result)->isEnabled());
    }

    void enter_computes_on_its_page()
    {
        Program p;
        QWidget* w = p.open("Form26");
        showTab(w, "Trout");
        type(get<QLineEdit>(w, "Text7"), "20");
        type(get<QLineEdit>(w, "Text8"), "12");
        QTest::keyClick(get<QLineEdit>(w, "Text8"), Qt::Key_Return);
        QCOMPARE(text(get<QLineEdit>(w, "Text9")), QString("6.00"));
        QCOMPARE(text(get<QLineEdit>(w, "Text3")), QString());
    }

    // The tabs stand in two rows of three, the row of the page shown next to the pages; a click
    // on a header shows its page, and every page keeps what it holds.
    void tab_headers_in_two_rows()
    {
        Program p;
        QWidget* w = p.open("Form26");
        auto* tabs = get<ui::RowTabWidget>(w, "SSTab1");
        QCOMPARE(tabs->rowCount(), 2);
        QCOMPARE(tabs->tabRect(0).top(), tabs->tabRect(2).top());
        QVERIFY(tabs->tabRect(3).bottom() < tabs->tabRect(2).top()); // Walleye's row is the lower
        QCOMPARE(tabs->tabRect(4).left(), tabs->tabRect(1).left());
        QCOMPARE(tabs->tabAt(tabs->tabRect(4).center()), 4);

        type(get<QLineEdit>(w, "Text17"), "20");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
        QCOMPARE(currentTab(w), QString("Bass"));
        QVERIFY(tabs->tabRect(4).top() > tabs->tabRect(2).bottom()); // now Bass's row is
        QVERIFY(get<QLineEdit>(w, "Text1")->isVisible());
        QVERIFY(!get<QLineEdit>(w, "Text17")->isVisible());
        // The pages stand below both rows.
        QVERIFY(get<QWidget>(w, "Bass")->mapTo(tabs, QPoint(0, 0)).y() > tabs->tabRect(4).bottom());

        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        QCOMPARE(currentTab(w), QString("Walleye"));
        QCOMPARE(text(get<QLineEdit>(w, "Text17")), QString("20"));
    }

    // The boxes are read the way the user writes numbers.
    void reads_numbers_as_the_user_writes_them_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        QTest::newRow("grouped walleye") << "en_US" << "Walleye" << QStringList{"Text17=1,000"} << false
                                         << "Command4" << "Text18" << "370,370.37";
        QTest::newRow("grouped bass") << "en_US" << "Bass" << QStringList{"Text1=1,000", "Text2=14"} << false
                                      << "Command1" << "Text3" << "11,666.67";
        QTest::newRow("pasted currency") << "en_US" << "Walleye" << QStringList{"Text17=$20.00"} << true
                                         << "Command4" << "Text18" << "2.96";
        QTest::newRow("de walleye") << "de_DE" << "Walleye" << QStringList{"Text17=30,5"} << false << "Command4"
                                    << "Text18" << "10,51";
        QTest::newRow("de pasted trout") << "de_DE" << "Trout" << QStringList{"Text7=20", "Text8=12,5"} << true
                                         << "Command2" << "Text9" << "6,25";
    }
    void reads_numbers_as_the_user_writes_them()
    {
        QFETCH(QString, locale);
        QFETCH(QString, tab);
        QFETCH(QStringList, fields);
        QFETCH(bool, pasted);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open("Form26");
        showTab(w, tab);
        fill(w, fields, pasted);
        click(get<QPushButton>(w, button));
        QCOMPARE(text(get<QLineEdit>(w, result)), expected);
    }

    // A page's result belongs to its boxes: editing one of them clears it at once; the other
    // pages keep theirs, and showing another page clears nothing.
    void edit_clears_its_page()
    {
        Program p;
        QWidget* w = p.open("Form26");
        fill(w, {"Text17=20"});
        click(get<QPushButton>(w, "Command4"));
        showTab(w, "Bass");
        fill(w, {"Text1=20", "Text2=14"});
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLineEdit>(w, "Text3")), QString("4.67"));

        type(get<QLineEdit>(w, "Text2"), "15");
        QCOMPARE(text(get<QLineEdit>(w, "Text3")), QString());
        QCOMPARE(text(get<QLineEdit>(w, "Text18")), QString("2.96"));
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLineEdit>(w, "Text3")), QString("5.00"));

        paste(get<QLineEdit>(w, "Text1"), "21");
        QCOMPARE(text(get<QLineEdit>(w, "Text3")), QString());
        showTab(w, "Walleye");
        QCOMPARE(text(get<QLineEdit>(w, "Text18")), QString("2.96"));
        type(get<QLineEdit>(w, "Text17"), QString());
        QCOMPARE(text(get<QLineEdit>(w, "Text18")), QString());
    }

    // A weight too big for a number leaves the result empty and marks the box at fault: the
    // length when its square is too big, otherwise the larger of length and girth.
    void too_big_marks_the_box_at_fault_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("unmarked");
        QTest::newRow("pike") << "Pike" << QStringList{"Text21=1E200"} << "Command5" << "Text22" << "Text21" << "";
        QTest::newRow("bass length") << "Bass" << QStringList{"Text1=1E200", "Text2=2"} << "Command1" << "Text3"
                                     << "Text1" << "Text2";
        QTest::newRow("bass girth") << "Bass" << QStringList{"Text1=1E100", "Text2=1E300"} << "Command1"
                                    << "Text3" << "Text2" << "Text1";
        QTest::newRow("trout length") << "Trout" << QStringList{"Text7=1E150", "Text8=1E10"} << "Command2"
                                      << "Text9" << "Text7" << "Text8";
    }
    void too_big_marks_the_box_at_fault()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, fields);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, marked);
        QFETCH(QString, unmarked);
        Program p;
        QWidget* w = p.open("Form26");
        showTab(w, tab);
        fill(w, fields);
        click(get<QPushButton>(w, button));
        QCOMPARE(text(get<QLineEdit>(w, result)), QString());
        QCOMPARE(fault(get<QLineEdit>(w, marked)), QString("too big for this calculator"));
        if (!unmarked.isEmpty())
            QCOMPARE(fault(get<QLineEdit>(w, unmarked)), QString());

        type(get<QLineEdit>(w, marked), "20");
        QCOMPARE(fault(get<QLineEdit>(w, marked)), QString());
        click(get<QPushButton>(w, button));
        QVERIFY(!text(get<QLineEdit>(w, result)).isEmpty());
    }

    // A result written by Compute is replaced by the next Compute's failure, not kept.
    void failure_after_a_result_clears_it()
    {
        Program p;
        QWidget* w = p.open("Form26");
        showTab(w, "Pike");
        fill(w, {"Text21=30"});
        click(get<QPushButton>(w, "Command5"));
        QCOMPARE(text(get<QLineEdit>(w, "Text22")), QString("7.71"));
        get<QLineEdit>(w, "Text21")->insert("E200"); // a user edit: clears the result at once
        QCOMPARE(text(get<QLineEdit>(w, "Text22")), QString());
        click(get<QPushButton>(w, "Command5"));
        QCOMPARE(text(get<QLineEdit>(w, "Text22")), QString());
        QCOMPARE(fault(get<QLineEdit>(w, "Text21")), QString("too big for this calculator"));
    }

    void close_and_reopen_shows_walleye_empty()
    {
        Program p;
        QWidget* w = p.open("Form26");
        type(get<QLineEdit>(w, "Text17"), "20");
        showTab(w, "Pike");
        click(get<QPushButton>(w, "Command6"));
        QVERIFY(!p.find("Form26"));
        w = p.open("Form26");
        QCOMPARE(currentTab(w), QString("Walleye"));
        QCOMPARE(text(get<QLineEdit>(w, "Text17")), QString());
    }
};
NUMBRELLA_TEST(FishWeightTest)

class ExpansionTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void new_size_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("boxes"); // size, change, result
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected");
        const QStringList linear{"Text1", "Text2", "Text6"}, area{"Text8", "Text9", "Text10"},
            volume{"Text15", "Text16", "Text17"}, liquids{"Text22", "Text23", "Text24"};
        QTest::newRow("linear steel") << "Linear" << linear << "100" << "50" << "Option8" << "100.330";
        QTest::newRow("linear aluminum") << "Linear" << linear << "100" << "50" << "Option1" << "100.650";
        QTest::newRow("linear iron grouped") << "Linear" << linear << "12345" << "10" << "Option6" << "12,353.148";
        QTest::newRow("area aluminum") << "Area" << area << "10" << "100" << "Option9" << "10.260";
        QTest::newRow("volume aluminum") << "Volume" << volume << "1000" << "100" << "Option17" << "1,039.000";
        QTest::newRow("volume lead") << "Volume" << volume << "100" << "10" << "Option23" << "100.510";
        QTest::newRow("water") << "Liquids" << liquids << "10" << "20" << "Option29" << "10.240";
        QTest::newRow("mercury cooled") << "Liquids" << liquids << "1000" << "-40" << "Option28" << "960.000";
        QTest::newRow("turpentine") << "Liquids" << liquids << "10" << "10" << "Option31" << "10.540";
        QTest::newRow("empty size") << "Area" << area << "" << "100" << "Option13" << "0.000";
        QTest::newRow("empty change") << "Linear" << linear << "7.25" << "" << "Option3" << "7.250";
        QTest::newRow("overflow keeps empty") << "Volume" << volume << "1E300" << "1E300" << "Option17" << "";
    }
    void new_size()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, boxes);
        QFETCH(QString, size);
        QFETCH(QString, change);
        QFETCH(QString, option);
        QFETCH(QString, expected);
        Program p;
        QWidget* w = p.choose("MnuExpand");
        QVERIFY(w);
        showTab(w, tab);
        type(get<QLineEdit>(w, boxes[0]), size);
        type(get<QLineEdit>(w, boxes[1]), change);
        click(get<QRadioButton>(w, option));
        QCOMPARE(text(get<QLineEdit>(w, boxes[2])), expected);
        QVERIFY(get<QLineEdit>(w, boxes[2])->isReadOnly());
        QVERIFY(get<QLineEdit>(w, boxes[2])->isEnabled());
    }

    void opens_empty_on_linear()
    {
        Program p;
        QWidget* w = p.open("Form7");
        QCOMPARE(currentTab(w), QString("Linear"));
        type(get<QLineEdit>(w, "Text1"), "5");
        showTab(w, "Liquids");
        click(get<QPushButton>(w, "Command1"));
        QVERIFY(!p.find("Form7"));
        w = p.open("Form7");
        QCOMPARE(currentTab(w), QString("Linear"));
        QCOMPARE(text(get<QLineEdit>(w, "Text1")), QString());
    }

    // Iron and steel share a coefficient; one choice of material across all four pages.
    void one_choice_across_pages()
    {
        Program p;
        QWidget* w = p.open("Form7");
        type(get<QLineEdit>(w, "Text1"), "100");
        type(get<QLineEdit>(w, "Text2"), "50");
        click(get<QRadioButton>(w, "Option8"));
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString("100.330"));
        click(get<QRadioButton>(w, "Option6"));
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString("100.330"));
        QVERIFY(!get<QRadioButton>(w, "Option8")->isChecked());

        showTab(w, "Area");
        type(get<QLineEdit>(w, "Text8"), "10");
        type(get<QLineEdit>(w, "Text9"), "100");
        click(get<QRadioButton>(w, "Option9"));
        QCOMPARE(text(get<QLineEdit>(w, "Text10")), QString("10.260"));
        int checked = 0;
        for (QRadioButton* o : w->findChildren<QRadioButton*>())
            checked += o->isChecked();
        QCOMPARE(checked, 1);
        QVERIFY(!get<QRadioButton>(w, "Option6")->isChecked());
        showTab(w, "Linear");
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString("100.330"));
        QCOMPARE(text(get<QLineEdit>(w, "Text1")), QString("100"));
    }

    // The boxes are read the way the user writes numbers. Typed boxes are computed by the click
    // on the material; pasted ones as they are pasted, the material already chosen.
    void reads_numbers_as_the_user_writes_them_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        QTest::newRow("grouped length") << "en_US" << "Linear" << QStringList{"Text1=1,000", "Text2=10"} << false
                                        << "Option8" << "Text6" << "1,000.660";
        QTest::newRow("pasted currency") << "en_US" << "Liquids" << QStringList{"Text22=$1,580.17", "Text23=10"}
                                         << true << "Option29" << "Text24" << "1,599.132";
        QTest::newRow("de length") << "de_DE" << "Linear" << QStringList{"Text1=2,5", "Text2=10"} << false
                                   << "Option8" << "Text6" << "2,502";
        QTest::newRow("de pasted volume") << "de_DE" << "Volume" << QStringList{"Text15=1.000", "Text16=100"}
                                          << true << "Option17" << "Text17" << "1.039,000";
    }
    void reads_numbers_as_the_user_writes_them()
    {
        QFETCH(QString, locale);
        QFETCH(QString, tab);
        QFETCH(QStringList, fields);
        QFETCH(bool, pasted);
        QFETCH(QString, option);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open("Form7");
        showTab(w, tab);
        if (pasted) {
            click(get<QRadioButton>(w, option));
            fill(w, fields, true);
        } else {
            fill(w, fields);
            click(get<QRadioButton>(w, option));
        }
        QCOMPARE(text(get<QLineEdit>(w, result)), expected);
    }

    // While a material of the page is chosen, editing the page's boxes computes again.
    void computes_as_the_boxes_change()
    {
        Program p;
        QWidget* w = p.open("Form7");
        fill(w, {"Text1=5", "Text2=50"});
        click(get<QRadioButton>(w, "Option8"));
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString("5.017"));
        type(get<QLineEdit>(w, "Text1"), "10");
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString("10.033"));
        paste(get<QLineEdit>(w, "Text2"), "100");
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString("10.066"));
        type(get<QLineEdit>(w, "Text2"), QString());
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString("10.000"));
    }

    // With the material chosen on another page, editing a page's boxes clears its result; the
    // other page keeps its own.
    void edit_without_a_material_clears_its_page()
    {
        Program p;
        QWidget* w = p.open("Form7");
        fill(w, {"Text1=100", "Text2=50"});
        click(get<QRadioButton>(w, "Option8"));
        showTab(w, "Area");
        fill(w, {"Text8=10", "Text9=100"});
        click(get<QRadioButton>(w, "Option9"));
        QCOMPARE(text(get<QLineEdit>(w, "Text10")), QString("10.260"));
        showTab(w, "Linear");
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString("100.330"));

        type(get<QLineEdit>(w, "Text2"), "60");
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString());
        QCOMPARE(text(get<QLineEdit>(w, "Text10")), QString("10.260"));
        QVERIFY(get<QRadioButton>(w, "Option9")->isChecked());
    }

    // A new size too big for a number clears the page's result and marks the larger of the two
    // boxes; an edit that gives a number again computes it and takes the mark off.
    void too_big_clears_and_marks()
    {
        Program p;
        QWidget* w = p.open("Form7");
        fill(w, {"Text1=100", "Text2=50"});
        click(get<QRadioButton>(w, "Option8"));
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString("100.330"));

        type(get<QLineEdit>(w, "Text1"), "1E10");
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString("10,033,000,000.000"));
        type(get<QLineEdit>(w, "Text2"), "1E308");
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString());
        QCOMPARE(fault(get<QLineEdit>(w, "Text2")), QString("too big for this calculator"));
        QCOMPARE(fault(get<QLineEdit>(w, "Text1")), QString());
        click(get<QRadioButton>(w, "Option8"));
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString());
        QCOMPARE(fault(get<QLineEdit>(w, "Text2")), QString("too big for this calculator"));

        type(get<QLineEdit>(w, "Text2"), "50");
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString("10,033,000,000.000"));
        QCOMPARE(fault(get<QLineEdit>(w, "Text2")), QString());

        // The size and its growth together make more than a number holds.
        type(get<QLineEdit>(w, "Text1"), "1.797E308");
        QCOMPARE(text(get<QLineEdit>(w, "Text6")), QString());
        QCOMPARE(fault(get<QLineEdit>(w, "Text1")), QString("too big for this calculator"));
    }
};
NUMBRELLA_TEST(ExpansionTest)
#include "tabbed_windows_test.moc"
