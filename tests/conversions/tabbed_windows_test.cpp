// The two tabbed windows: fish weight and thermal expansion.
#include "support/harness.h"
#include "conversions/forms.h"
#include "support/forms.h"
#include "support/testmain.h"

#include "common/calc_window.h"
#include "common/row_tab_widget.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace testsupport;

namespace {
// Every tab whose caption matches is selected in turn, so the last match wins. If none matches,
// the current tab stays and the check below fails. A failing QCOMPARE returns only from this
// helper, so the calling test keeps running on whatever page is shown.
void showTab(QWidget* w, const QString& caption)
{
    auto* tabs = get<QTabWidget>(w, TabbedWindow::tabs);
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption)
            tabs->setCurrentIndex(i);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), caption);
}

// Fills boxes given as "name=text", typed or pasted.
QString currentTab(QWidget* w)
{
    // Both windows are looked up by the same TabbedWindow::tabs object name, so this helper serves
    // fish weight and expansion alike.
    auto* tabs = get<QTabWidget>(w, TabbedWindow::tabs);
    return tabs->tabText(tabs->currentIndex());
}
} // namespace

class FishWeightTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so no tab, box text or other saved setting
    // carries over between rows.
    void init() { clearSettings(); }

    void opensOnWalleyeWithCloseBox()
    {
        Program p;
        QWidget* w = p.choose(FishWeight::menuItem);
        QVERIFY(w);
        // The window opens on Walleye, the third of the five tabs, not on the first.
        QCOMPARE(currentTab(w), QString("Walleye"));
        auto* tabs = get<QTabWidget>(w, FishWeight::tabs);
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        QCOMPARE(captions, (QStringList{"Sunfish", "Pike", "Walleye", "Trout", "Bass"}));
        // The cast assumes the window that the menu item opens is a ui::CalcWindow. It must have
        // the tool border with a close box, and its own Close button must also show.
        QCOMPARE(static_cast<ui::CalcWindow*>(w)->border(), ui::CalcWindow::Border::ToolWithClose);
        QVERIFY(get<QPushButton>(w, FishWeight::close)->isVisible());
    }

    void weight_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("length"); // box name and text, "name=text"
        QTest::addColumn<QString>("girth");
        // button is the page's compute button and result its result box. The boxes named in a row
        // belong to the tab the row shows.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // Length squared times girth: 20 x 20 x 14 / 1200, not 20 x 14 x 14.
        QTest::newRow("bass") << "Bass" << typed(FishWeight::bassLength, "20") << typed(FishWeight::bassGirth, "14")
                              << FishWeight::bassFind << FishWeight::bassWeight << "4.67";
        // Trout divides by a different constant from bass: 20 × 20 × 12 = 4800, and 4800 / 800 =
        // 6.00, where the bass rule would give 4.00.
        QTest::newRow("trout") << "Trout" << typed(FishWeight::troutLength, "20") << typed(FishWeight::troutGirth, "12")
                               << FishWeight::troutFind << FishWeight::troutWeight << "6.00";
        // Walleye, Sunfish and Pike read length alone, so the girth entry stays empty. For
        // walleye, 20³ = 8000 and 8000 / 2700 ≈ 2.96.
        QTest::newRow("walleye") << "Walleye" << typed(FishWeight::walleyeLength, "20") << "" << FishWeight::walleyeFind
                                 << FishWeight::walleyeWeight << "2.96";
        // 8³ = 512, and 512 / 1200 ≈ 0.43.
        QTest::newRow("sunfish") << "Sunfish" << typed(FishWeight::sunfishLength, "8") << "" << FishWeight::sunfishFind
                                 << FishWeight::sunfishWeight << "0.43";
        // 30³ = 27000, and 27000 / 3500 ≈ 7.71.
        QTest::newRow("pike") << "Pike" << typed(FishWeight::pikeLength, "30") << "" << FishWeight::pikeFind
                              << FishWeight::pikeWeight << "7.71";
        // An empty box counts as zero: with no length the weight is 0.00 even with a girth of 14.
        // An empty result is therefore a failure, not a zero.
        QTest::newRow("bass empty") << "Bass"
                                    << "" << typed(FishWeight::bassGirth, "14") << FishWeight::bassFind
                                    << FishWeight::bassWeight << "0.00";
        QTest::newRow("trout empty") << "Trout"
                                     << ""
                                     << "" << FishWeight::troutFind << FishWeight::troutWeight << "0.00";
        QTest::newRow("walleye empty") << "Walleye"
                                       << ""
                                       << "" << FishWeight::walleyeFind << FishWeight::walleyeWeight << "0.00";
        QTest::newRow("sunfish empty") << "Sunfish"
                                       << ""
                                       << "" << FishWeight::sunfishFind << FishWeight::sunfishWeight << "0.00";
        QTest::newRow("pike empty") << "Pike"
                                    << ""
                                    << "" << FishWeight::pikeFind << FishWeight::pikeWeight << "0.00";
        // 1E200 cubed is far past the largest double, so the result stays empty instead of showing
        // 0.00 or a number.
        QTest::newRow("huge keeps empty") << "Pike" << typed(FishWeight::pikeLength, "1E200") << ""
                                          << FishWeight::pikeFind << FishWeight::pikeWeight << "";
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
        QWidget* w = p.open(FishWeight::form);
        showTab(w, tab);
        fill(w, {length, girth});
        click(get<QPushButton>(w, button));
        // The page's own result box is checked, which ties each button to its page.
        QCOMPARE(text(get<QLineEdit>(w, result)), expected);
        // Read, selected and copied, never typed into; never greyed out.
        QVERIFY(get<QLineEdit>(w, result)->isReadOnly());
        QVERIFY(get<QLineEdit>(w, result)->isEnabled());
    }

    void enterComputesOnItsPage()
    {
        Program p;
        QWidget* w = p.open(FishWeight::form);
        showTab(w, "Trout");
        type(get<QLineEdit>(w, FishWeight::troutLength), "20");
        type(get<QLineEdit>(w, FishWeight::troutGirth), "12");
        // Return in a box of the trout page computes that page as its button would. The bass
        // result staying empty shows that no other page was computed.
        QTest::keyClick(get<QLineEdit>(w, FishWeight::troutGirth), Qt::Key_Return);
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::troutWeight)), QString("6.00"));
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::bassWeight)), QString());
    }

    // The tabs stand in two rows of three, the row of the page shown next to the pages; a click
    // on a header shows its page, and every page keeps what it holds.
    void tabHeadersInTwoRows()
    {
        Program p;
        QWidget* w = p.open(FishWeight::form);
        auto* tabs = get<ui::RowTabWidget>(w, FishWeight::tabs);
        // Five tabs in rows of three: Sunfish, Pike and Walleye (indexes 0 to 2) share one row,
        // and Trout and Bass (3 and 4) share the other.
        QCOMPARE(tabs->rowCount(), 2);
        QCOMPARE(tabs->tabRect(0).top(), tabs->tabRect(2).top());
        QVERIFY(tabs->tabRect(3).bottom() < tabs->tabRect(2).top()); // Walleye's row is the lower
        // Bass's left edge lines up with Pike's, so the shorter row is laid out on the same
        // columns as the full one.
        QCOMPARE(tabs->tabRect(4).left(), tabs->tabRect(1).left());
        // Hit-testing must map the centre of Bass's drawn rectangle back to index 4, which the
        // mouse click below depends on.
        QCOMPARE(tabs->tabAt(tabs->tabRect(4).center()), 4);

        // Text typed on Walleye before switching pages lets the test check that the page still
        // holds it when shown again.
        type(get<QLineEdit>(w, FishWeight::walleyeLength), "20");
        // Clicking a header in the other row must move that whole row next to the pages.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
        QCOMPARE(currentTab(w), QString("Bass"));
        QVERIFY(tabs->tabRect(4).top() > tabs->tabRect(2).bottom()); // now Bass's row is
        QVERIFY(get<QLineEdit>(w, FishWeight::bassLength)->isVisible());
        QVERIFY(!get<QLineEdit>(w, FishWeight::walleyeLength)->isVisible());
        // The pages stand below both rows.
        QVERIFY(get<QWidget>(w, "Bass")->mapTo(tabs, QPoint(0, 0)).y() > tabs->tabRect(4).bottom());

        // Walleye's rectangle is read again after the rows swapped, so the click lands on its new
        // place.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        QCOMPARE(currentTab(w), QString("Walleye"));
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::walleyeLength)), QString("20"));
    }

    // The boxes are read the way the user writes numbers.
    void readsNumbersAsTheUserWritesThem_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // In en_US "1,000" is a thousand: 1000³ / 2700 ≈ 370,370.37, and the result is written
        // with grouping.
        QTest::newRow("grouped walleye") << "en_US"
                                         << "Walleye" << QStringList{typed(FishWeight::walleyeLength, "1,000")} << false
                                         << FishWeight::walleyeFind << FishWeight::walleyeWeight << "370,370.37";
        // 1000² × 14 / 1200 ≈ 11,666.67.
        QTest::newRow("grouped bass") << "en_US"
                                      << "Bass"
                                      << QStringList{typed(FishWeight::bassLength, "1,000"),
                                                     typed(FishWeight::bassGirth, "14")}
                                      << false << FishWeight::bassFind << FishWeight::bassWeight << "11,666.67";
        // Pasted "$20.00" must be read as 20, giving the same 2.96 as a typed 20.
        QTest::newRow("pasted currency") << "en_US"
                                         << "Walleye" << QStringList{typed(FishWeight::walleyeLength, "$20.00")} << true
                                         << FishWeight::walleyeFind << FishWeight::walleyeWeight << "2.96";
        // In de_DE the comma is the decimal mark: 30,5 is 30.5, and 30.5³ / 2700 ≈ 10.51, written
        // back as 10,51.
        QTest::newRow("de walleye") << "de_DE"
                                    << "Walleye" << QStringList{typed(FishWeight::walleyeLength, "30,5")} << false
                                    << FishWeight::walleyeFind << FishWeight::walleyeWeight << "10,51";
        // 20 × 20 × 12.5 / 800 = 6.25, written with a comma.
        QTest::newRow("de pasted trout") << "de_DE"
                                         << "Trout"
                                         << QStringList{typed(FishWeight::troutLength, "20"),
                                                        typed(FishWeight::troutGirth, "12,5")}
                                         << true << FishWeight::troutFind << FishWeight::troutWeight << "6,25";
    }
    void readsNumbersAsTheUserWritesThem()
    {
        QFETCH(QString, locale);
        QFETCH(QString, tab);
        QFETCH(QStringList, fields);
        QFETCH(bool, pasted);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        // The Program is created after the scope, so the window exists wholly under the chosen
        // locale. It is destroyed before the scope ends, in reverse order of declaration.
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(FishWeight::form);
        showTab(w, tab);
        // The third argument makes fill paste the texts instead of typing them.
        fill(w, fields, pasted);
        click(get<QPushButton>(w, button));
        QCOMPARE(text(get<QLineEdit>(w, result)), expected);
    }

    // A page's result belongs to its boxes: editing one of them clears it at once; the other
    // pages keep theirs, and showing another page clears nothing.
    void editClearsItsPage()
    {
        Program p;
        QWidget* w = p.open(FishWeight::form);
        // No showTab is needed because the window opens on Walleye.
        fill(w, {typed(FishWeight::walleyeLength, "20")});
        click(get<QPushButton>(w, FishWeight::walleyeFind));
        showTab(w, "Bass");
        fill(w, {typed(FishWeight::bassLength, "20"), typed(FishWeight::bassGirth, "14")});
        click(get<QPushButton>(w, FishWeight::bassFind));
        // 20 × 20 × 14 / 1200 ≈ 4.67.
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::bassWeight)), QString("4.67"));

        // type replaces the box's text. The girth afterwards is 15, which the 5.00 below confirms:
        // 20 × 20 × 15 / 1200 = 5.00.
        type(get<QLineEdit>(w, FishWeight::bassGirth), "15");
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::bassWeight)), QString());
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::walleyeWeight)), QString("2.96"));
        click(get<QPushButton>(w, FishWeight::bassFind));
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::bassWeight)), QString("5.00"));

        // Pasting counts as an edit just as typing does, and clears the bass result.
        paste(get<QLineEdit>(w, FishWeight::bassLength), "21");
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::bassWeight)), QString());
        // Moving to Walleye keeps the 2.96 from the first compute; switching pages clears nothing.
        showTab(w, "Walleye");
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::walleyeWeight)), QString("2.96"));
        // Typing an empty string, that is clearing the box, is also an edit and clears the page's
        // result.
        type(get<QLineEdit>(w, FishWeight::walleyeLength), QString());
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::walleyeWeight)), QString());
    }

    // A weight too big for a number leaves the result empty and marks the box at fault: the
    // length when its square is too big, otherwise the larger of length and girth.
    void tooBigMarksTheBoxAtFault_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("unmarked");
        // Pike reads length alone, so there is no second box to check and unmarked is empty.
        QTest::newRow("pike") << "Pike" << QStringList{typed(FishWeight::pikeLength, "1E200")} << FishWeight::pikeFind
                              << FishWeight::pikeWeight << FishWeight::pikeLength << "";
        // 1E200 squared already overflows, so the length is marked even though the girth is small.
        QTest::newRow("bass length") << "Bass"
                                     << QStringList{typed(FishWeight::bassLength, "1E200"),
                                                    typed(FishWeight::bassGirth, "2")}
                                     << FishWeight::bassFind << FishWeight::bassWeight << FishWeight::bassLength
                                     << FishWeight::bassGirth;
        // 1E100 squared is 1E200, which fits, but times 1E300 it overflows. Girth is the larger of
        // the two, so girth is marked.
        QTest::newRow("bass girth") << "Bass"
                                    << QStringList{typed(FishWeight::bassLength, "1E100"),
                                                   typed(FishWeight::bassGirth, "1E300")}
                                    << FishWeight::bassFind << FishWeight::bassWeight << FishWeight::bassGirth
                                    << FishWeight::bassLength;
        // 1E150 squared is 1E300, which fits, and times 1E10 it overflows. Length is the larger,
        // so length is marked.
        QTest::newRow("trout length") << "Trout"
                                      << QStringList{typed(FishWeight::troutLength, "1E150"),
                                                     typed(FishWeight::troutGirth, "1E10")}
                                      << FishWeight::troutFind << FishWeight::troutWeight << FishWeight::troutLength
                                      << FishWeight::troutGirth;
    }
    void tooBigMarksTheBoxAtFault()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, fields);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, marked);
        QFETCH(QString, unmarked);
        Program p;
        QWidget* w = p.open(FishWeight::form);
        showTab(w, tab);
        fill(w, fields);
        click(get<QPushButton>(w, button));
        // The failed compute leaves the result empty, not 0.00.
        QCOMPARE(text(get<QLineEdit>(w, result)), QString());
        QCOMPARE(fault(get<QLineEdit>(w, marked)), QString("too big for this calculator"));
        if (!unmarked.isEmpty())
            QCOMPARE(fault(get<QLineEdit>(w, unmarked)), QString());

        // Typing a value that fits takes the mark off at once, before any compute. Computing again
        // then fills the result.
        type(get<QLineEdit>(w, marked), "20");
        QCOMPARE(fault(get<QLineEdit>(w, marked)), QString());
        click(get<QPushButton>(w, button));
        QVERIFY(!text(get<QLineEdit>(w, result)).isEmpty());
    }

    // A result written by Compute is replaced by the next Compute's failure, not kept.
    void failureAfterAResultClearsIt()
    {
        Program p;
        QWidget* w = p.open(FishWeight::form);
        showTab(w, "Pike");
        fill(w, {typed(FishWeight::pikeLength, "30")});
        click(get<QPushButton>(w, FishWeight::pikeFind));
        // 30³ / 3500 ≈ 7.71.
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::pikeWeight)), QString("7.71"));
        get<QLineEdit>(w, FishWeight::pikeLength)->insert("E200"); // a user edit: clears the result at once
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::pikeWeight)), QString());
        // The compute on the edited length overflows, so the result stays empty and the length
        // gets the mark.
        click(get<QPushButton>(w, FishWeight::pikeFind));
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::pikeWeight)), QString());
        QCOMPARE(fault(get<QLineEdit>(w, FishWeight::pikeLength)), QString("too big for this calculator"));
    }

    void closeAndReopenShowsWalleyeEmpty()
    {
        Program p;
        QWidget* w = p.open(FishWeight::form);
        type(get<QLineEdit>(w, FishWeight::walleyeLength), "20");
        showTab(w, "Pike");
        // The Close button removes the window altogether, since find no longer returns it.
        click(get<QPushButton>(w, FishWeight::close));
        QVERIFY(!p.find(FishWeight::form));
        // The reopened window starts fresh: it is back on Walleye and the typed length is gone,
        // even though Pike was shown at closing.
        w = p.open(FishWeight::form);
        QCOMPARE(currentTab(w), QString("Walleye"));
        QCOMPARE(text(get<QLineEdit>(w, FishWeight::walleyeLength)), QString());
    }
};
NUMBRELLA_TEST(FishWeightTest)

class ExpansionTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so a material, tab or box text chosen in
    // one row is not remembered in the next.
    void init() { clearSettings(); }

    void newSizeCases_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("boxes"); // size, change, result
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected");
        // Each page's box names in the order size, change, result, read below as boxes[0] to
        // boxes[2].
        const QStringList linear{Expansion::linearSize, Expansion::linearChange, Expansion::linearResult},
            area{Expansion::areaSize, Expansion::areaChange, Expansion::areaResult},
            volume{Expansion::volumeSize, Expansion::volumeChange, Expansion::volumeResult},
            liquids{Expansion::liquidVolume, Expansion::liquidChange, Expansion::liquidResult};
        // The results fit size × (1 + coefficient × change). For steel, 100 × 50 × 0.000066 =
        // 0.33, giving 100.330 with three decimals.
        QTest::newRow("linear steel") << "Linear" << linear << "100"
                                      << "50" << Expansion::linearSteel << "100.330";
        // For aluminum, 100 × 50 × 0.00013 = 0.65.
        QTest::newRow("linear aluminum") << "Linear" << linear << "100"
                                         << "50" << Expansion::linearAluminum << "100.650";
        // Iron uses steel's coefficient: 12345 × 10 × 0.000066 ≈ 8.148, giving 12,353.148 with
        // grouping.
        QTest::newRow("linear iron grouped") << "Linear" << linear << "12345"
                                             << "10" << Expansion::linearIron << "12,353.148";
        // Area uses twice aluminum's linear coefficient: 10 × 100 × 0.00026 = 0.26.
        QTest::newRow("area aluminum") << "Area" << area << "10"
                                       << "100" << Expansion::areaAluminum << "10.260";
        // Volume uses three times aluminum's linear coefficient: 1000 × 100 × 0.00039 = 39.
        QTest::newRow("volume aluminum") << "Volume" << volume << "1000"
                                         << "100" << Expansion::volumeAluminum << "1,039.000";
        QTest::newRow("volume lead") << "Volume" << volume << "100"
                                     << "10" << Expansion::volumeLead << "100.510";
        // For water, 10 × 20 × 0.0012 = 0.24.
        QTest::newRow("water") << "Liquids" << liquids << "10"
                               << "20" << Expansion::liquidWater << "10.240";
        // A negative change shrinks the size: 1000 × −40 × 0.001 = −40, giving 960.000.
        QTest::newRow("mercury cooled") << "Liquids" << liquids << "1000"
                                        << "-40" << Expansion::liquidMercury << "960.000";
        QTest::newRow("turpentine") << "Liquids" << liquids << "10"
                                    << "10" << Expansion::liquidTurpentine << "10.540";
        // An empty size counts as zero, so the new size is 0.000.
        QTest::newRow("empty size") << "Area" << area << ""
                                    << "100" << Expansion::areaGlass << "0.000";
        // An empty change counts as zero, so the size comes back unchanged, written to three
        // decimals.
        QTest::newRow("empty change") << "Linear" << linear << "7.25"
                                      << "" << Expansion::linearConcrete << "7.250";
        // 1E300 × 1E300 overflows a double, so the result stays empty rather than showing a
        // number.
        QTest::newRow("overflow keeps empty") << "Volume" << volume << "1E300"
                                              << "1E300" << Expansion::volumeAluminum << "";
    }
    void newSizeCases()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, boxes);
        QFETCH(QString, size);
        QFETCH(QString, change);
        QFETCH(QString, option);
        QFETCH(QString, expected);
        Program p;
        // choose opens the window through its menu item and may return null, which the next line
        // fails on.
        QWidget* w = p.choose(Expansion::menuItem);
        QVERIFY(w);
        showTab(w, tab);
        // The boxes are typed before any material is chosen, and the click on the radio button
        // computes the result.
        type(get<QLineEdit>(w, boxes[0]), size);
        type(get<QLineEdit>(w, boxes[1]), change);
        click(get<QRadioButton>(w, option));
        QCOMPARE(text(get<QLineEdit>(w, boxes[2])), expected);
        QVERIFY(get<QLineEdit>(w, boxes[2])->isReadOnly());
        QVERIFY(get<QLineEdit>(w, boxes[2])->isEnabled());
    }

    void opensEmptyOnLinear()
    {
        Program p;
        QWidget* w = p.open(Expansion::form);
        // The window opens on Linear with its boxes empty.
        QCOMPARE(currentTab(w), QString("Linear"));
        type(get<QLineEdit>(w, Expansion::linearSize), "5");
        showTab(w, "Liquids");
        click(get<QPushButton>(w, Expansion::close));
        QVERIFY(!p.find(Expansion::form));
        // After closing, the reopened window forgets both the Liquids tab and the typed size.
        w = p.open(Expansion::form);
        QCOMPARE(currentTab(w), QString("Linear"));
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearSize)), QString());
    }

    // Iron and steel share a coefficient; one choice of material across all four pages.
    void oneChoiceAcrossPages()
    {
        Program p;
        QWidget* w = p.open(Expansion::form);
        type(get<QLineEdit>(w, Expansion::linearSize), "100");
        type(get<QLineEdit>(w, Expansion::linearChange), "50");
        click(get<QRadioButton>(w, Expansion::linearSteel));
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString("100.330"));
        click(get<QRadioButton>(w, Expansion::linearIron));
        // Iron gives the same 100.330 as steel, and choosing it unchecks steel.
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString("100.330"));
        QVERIFY(!get<QRadioButton>(w, Expansion::linearSteel)->isChecked());

        showTab(w, "Area");
        type(get<QLineEdit>(w, Expansion::areaSize), "10");
        type(get<QLineEdit>(w, Expansion::areaChange), "100");
        // Choosing a material on Area unchecks the one chosen on Linear.
        click(get<QRadioButton>(w, Expansion::areaAluminum));
        QCOMPARE(text(get<QLineEdit>(w, Expansion::areaResult)), QString("10.260"));
        int checked = 0;
        for (QRadioButton* o : w->findChildren<QRadioButton*>())
            checked += o->isChecked();
        QCOMPARE(checked, 1);
        QVERIFY(!get<QRadioButton>(w, Expansion::linearIron)->isChecked());
        showTab(w, "Linear");
        // Linear keeps its result and its size even though its material is no longer chosen.
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString("100.330"));
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearSize)), QString("100"));
    }

    // The boxes are read the way the user writes numbers. Typed boxes are computed by the click
    // on the material; pasted ones as they are pasted, the material already chosen.
    void readsNumbersAsTheUserWritesThem_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // 1,000 with a change of 10 on steel gives 1000 × 10 × 0.000066 = 0.66, so 1,000.660.
        QTest::newRow("grouped length") << "en_US"
                                        << "Linear"
                                        << QStringList{typed(FishWeight::bassLength, "1,000"),
                                                       typed(FishWeight::bassGirth, "10")}
                                        << false << Expansion::linearSteel << FishWeight::bassWeightCaption
                                        << "1,000.660";
        // 1580.17 × 10 × 0.0012 ≈ 18.962 for water, so 1,599.132.
        QTest::newRow("pasted currency") << "en_US"
                                         << "Liquids"
                                         << QStringList{typed(FishWeight::pikeWeight, "$1,580.17"),
                                                        typed(FishWeight::pikeLengthCaption, "10")}
                                         << true << Expansion::liquidWater << FishWeight::pikeWeightCaption
                                         << "1,599.132";
        // In de_DE, 2,5 is 2.5: 2.5 × 10 × 0.000066 = 0.00165, and 2.50165 is written to three
        // decimals as 2,502.
        QTest::newRow("de length") << "de_DE"
                                   << "Linear"
                                   << QStringList{typed(FishWeight::bassLength, "2,5"),
                                                  typed(FishWeight::bassGirth, "10")}
                                   << false << Expansion::linearSteel << FishWeight::bassWeightCaption << "2,502";
        // In de_DE the dot groups thousands, so 1.000 is a thousand. 1000 × 100 × 0.00039 = 39
        // gives 1.039,000.
        QTest::newRow("de pasted volume")
            << "de_DE"
            << "Volume"
            << QStringList{typed(FishWeight::sunfishLengthCaption, "1.000"),
                           typed(FishWeight::sunfishWeightCaption, "100")}
            << true << Expansion::volumeAluminum << FishWeight::walleyeLength << "1.039,000";
    }
    void readsNumbersAsTheUserWritesThem()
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
        QWidget* w = p.open(Expansion::form);
        showTab(w, tab);
        // In a pasted row the material is chosen first, so each paste computes as it lands. In a
        // typed row the later click does the computing.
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
    void computesAsTheBoxesChange()
    {
        Program p;
        QWidget* w = p.open(Expansion::form);
        fill(w, {typed(Expansion::linearSize, "5"), typed(Expansion::linearChange, "50")});
        click(get<QRadioButton>(w, Expansion::linearSteel));
        // 5 × 50 × 0.000066 = 0.0165, so the result is 5.017.
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString("5.017"));
        type(get<QLineEdit>(w, Expansion::linearSize), "10");
        // With steel still chosen, typing the size recomputes at once: 10 × 50 × 0.000066 = 0.033.
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString("10.033"));
        paste(get<QLineEdit>(w, Expansion::linearChange), "100");
        // A pasted change recomputes as well: 10 × 100 × 0.000066 = 0.066.
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString("10.066"));
        type(get<QLineEdit>(w, Expansion::linearChange), QString());
        // A cleared change counts as zero, so the size comes back unchanged.
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString("10.000"));
    }

    // With the material chosen on another page, editing a page's boxes clears its result; the
    // other page keeps its own.
    void editWithoutAMaterialClearsItsPage()
    {
        Program p;
        QWidget* w = p.open(Expansion::form);
        fill(w, {typed(Expansion::linearSize, "100"), typed(Expansion::linearChange, "50")});
        click(get<QRadioButton>(w, Expansion::linearSteel));
        showTab(w, "Area");
        fill(w, {typed(Expansion::areaSize, "10"), typed(Expansion::areaChange, "100")});
        click(get<QRadioButton>(w, Expansion::areaAluminum));
        QCOMPARE(text(get<QLineEdit>(w, Expansion::areaResult)), QString("10.260"));
        showTab(w, "Linear");
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString("100.330"));

        type(get<QLineEdit>(w, Expansion::linearChange), "60");
        // Steel lost its check when aluminum was chosen on Area, so editing Linear clears its
        // result instead of computing it.
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString());
        QCOMPARE(text(get<QLineEdit>(w, Expansion::areaResult)), QString("10.260"));
        // The edit on Linear leaves the Area material chosen.
        QVERIFY(get<QRadioButton>(w, Expansion::areaAluminum)->isChecked());
    }

    // A new size too big for a number clears the page's result and marks the larger of the two
    // boxes; an edit that gives a number again computes it and takes the mark off.
    void tooBigClearsAndMarks()
    {
        Program p;
        QWidget* w = p.open(Expansion::form);
        fill(w, {typed(Expansion::linearSize, "100"), typed(Expansion::linearChange, "50")});
        click(get<QRadioButton>(w, Expansion::linearSteel));
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString("100.330"));

        type(get<QLineEdit>(w, Expansion::linearSize), "1E10");
        // 1E10 × 50 × 0.000066 = 3.3E7, so the new size is 10,033,000,000.000.
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString("10,033,000,000.000"));
        type(get<QLineEdit>(w, Expansion::linearChange), "1E308");
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString());
        // 1E10 × 1E308 overflows. Change is the larger box, so change is marked and size is not.
        QCOMPARE(fault(get<QLineEdit>(w, Expansion::linearChange)), QString("too big for this calculator"));
        QCOMPARE(fault(get<QLineEdit>(w, Expansion::linearSize)), QString());
        // Clicking the material again does not bring a result back while the change is still too
        // big.
        click(get<QRadioButton>(w, Expansion::linearSteel));
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString());
        QCOMPARE(fault(get<QLineEdit>(w, Expansion::linearChange)), QString("too big for this calculator"));

        type(get<QLineEdit>(w, Expansion::linearChange), "50");
        // Setting the change back to 50 computes again and takes the mark off.
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString("10,033,000,000.000"));
        QCOMPARE(fault(get<QLineEdit>(w, Expansion::linearChange)), QString());

        // The size and its growth together make more than a number holds.
        type(get<QLineEdit>(w, Expansion::linearSize), "1.797E308");
        // 1.797E308 grows by about 5.9E305, which pushes the sum past the largest double, about
        // 1.7977E308. The size is the larger box, so it is marked.
        QCOMPARE(text(get<QLineEdit>(w, Expansion::linearResult)), QString());
        QCOMPARE(fault(get<QLineEdit>(w, Expansion::linearSize)), QString("too big for this calculator"));
    }
};
NUMBRELLA_TEST(ExpansionTest)
#include "tabbed_windows_test.moc"
