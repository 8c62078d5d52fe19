/*
 * Tests the main window and the windows it opens as a user would see them: the menus and their
 * order, the calculator window each item opens, the side bars and their entries, Knowledge mode
 * and the Help window, the Tip of the Day, and how the tips choice and the window's placement are
 * stored. Two tables, menuItems and sideBarEntries, feed data-driven rows to several test classes,
 * so an item added to a menu or a bar must also be added to its table in the same place or the
 * order checks fail. Most test classes call clearSettings in init, so no stored choice from an
 * earlier case changes how the next Program starts. Each case starts a Program from the harness
 * and drives it through actions, clicks and settle calls that let queued events run before
 * anything is checked. The helpers below read and write the stored tips value, find actions by
 * object name, and find the front-most work-area window or the visible Help window.
 */
#include "common/hosted_window.h"
#include "common/ui.h"
#include "shell/help_text.h"
#include "shell/help_window.h"
#include "shell/knowledge_base_window.h"
#include "shell/settings.h"
#include "shell/tip_of_the_day_window.h"
#include "support/harness.h"
#include "conversions/forms.h"
#include "energy/forms.h"
#include "evaluator/forms.h"
#include "finance/forms.h"
#include "geometry/forms.h"
#include "numbers/forms.h"
#include "shell/forms.h"
#include "support/testmain.h"

#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QPushButton>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

using namespace testsupport;
using shell::HelpWindow;

namespace {
// Reads the stored tips choice as text, so values such as "-1" or "yes" can be compared exactly as
// they stand; a missing key reads as an empty string.
QString tipsValue()
{
    return StoredSettings().value("File/Show Tips at Startup").toString();
}
// Stores the tips choice before a Program is made, so that the start-up that follows reads it.
void setTips(const QString& v)
{
    StoredSettings().setValue("File/Show Tips at Startup", v);
}
// Finds the action by object name anywhere below the main window, across every menu; a name that
// matches nothing gives null.
QAction* action(QWidget* main, const char* name)
{
    return main->findChild<QAction*>(QLatin1String(name));
}
// A form counts as shown only when its host, the parent that holds it in the work area, is
// visible; a form never built, or already closed, gives false.
bool visibleForm(Program& p, const QString& form)
{
    QWidget* w = p.find(form);
    return w && w->parentWidget() && w->parentWidget()->isVisible();
}
// The calculator items of the menus, in menu order.
struct MenuItem {
    // Object name of the menu that must hold the item, such as MainMenu::home.
    const char* menu;
    // Object name of the item; calculatorItems_data also uses it as the row name.
    const char* name;
    // Text the menu shows for the item, compared exactly.
    const char* caption;
    // Object name of the form the item opens.
    const char* form;
    // Title expected on the opened form and on its host; it may differ from the menu text, as
    // "Heat Savings" opens "Energy Savings - Heat".
    const char* windowCaption;
};
// Rows of one menu must stand in that menu's order: menuOrder groups the rows by menu and compares
// the whole list of actions, so reordering either the rows or the program's items fails it.
const MenuItem menuItems[] = {
    {MainMenu::home, HeatSavings::menuItem, "Heat Savings", HeatSavings::form, "Energy Savings - Heat"},
    {MainMenu::home, AtticInsulation::menuItem, "Attic Insulation", AtticInsulation::form, "Attic Insulation"},
    {MainMenu::home, HeatCost::menuItem, "Heat Costs", HeatCost::form, "Heat Cost"},
    {MainMenu::home, ElectricBill::menuItem, "Electric Bill", ElectricBill::form, "Calculate Electric Bill"},
    {MainMenu::home, HomeLoan::menuItem, "Home Loan", HomeLoan::form, "Home Loan"},
    {MainMenu::home, AutoLoan::menuItem, "Auto Loan", AutoLoan::form, "Auto Loan"},
    {MainMenu::home, AirConditioner::menuItem, "Air Conditioner", AirConditioner::form, "Air Conditioner Size"},
    {MainMenu::home, HourlyPay::menuItem, "Actual Pay Rate", HourlyPay::form, "Actual Hourly Pay"},
    {MainMenu::home, SalesTax::menuItem, "Sales Tax", SalesTax::form, "Sales Tax"},
    {MainMenu::home, AutoCosts::menuItem, "Auto Costs", AutoCosts::form, "Cost of Driving Your Car"},
    {MainMenu::home, MarkDown::menuItem, "Price Mark-Down", MarkDown::form, "Price Mark-Down"},
    {MainMenu::home, DebtIndicator::menuItem, "Debt Indicator", DebtIndicator::form, "Debt Indicator"},
    {MainMenu::home, RemodelingValue::menuItem, "Remodeling Value", RemodelingValue::form,
     "Adding to the Value of your Home"},
    {MainMenu::home, ApplianceCost::menuItem, "Appliance Cost", ApplianceCost::form, "What an Appliance Will Cost You"},
    {MainMenu::home, DownloadTime::menuItem, "Download Time", DownloadTime::form, "Download Times"},
    {MainMenu::geometry, Area::menuItem, "Area", Area::form, "Area"},
    {MainMenu::geometry, Volume::menuItem, "Volume", Volume::form, "Volume"},
    {MainMenu::geometry, Perimeter::menuItem, "Perimeter", Perimeter::form, "Perimeter"},
    {MainMenu::geometry, Circumference::menuItem, "Circumference", Circumference::form, "Circumference of a Circle"},
    {MainMenu::trigonometry, RightTriangle::menuItem, "Right Triangle", RightTriangle::form, "The Right Triangle"},
    {MainMenu::trigonometry, AcuteTriangle::menuItem, "Acute Triangle", AcuteTriangle::form, "Acute Triangles"},
    {MainMenu::trigonometry, ObtuseTriangle::menuItem, "Obtuse Triangle", ObtuseTriangle::form, "Obtuse Triangles"},
    {MainMenu::mass, VolumeByWeight::menuItem, "Volume by Weight", VolumeByWeight::form,
     "Find Volume of an Object by Weight"},
    {MainMenu::mass, WeightByVolume::menuItem, "Weight by Volume", WeightByVolume::form,
     "Find Weight of an Object by Volume"},
    {MainMenu::mass, FishWeight::menuItem, "Fish Weight", FishWeight::form, "Fish Weight by Length"},
    {MainMenu::conversions, EnglishToMetric::menuItem, "English to Metric", EnglishToMetric::form,
     "English to Metric Conversion"},
    {MainMenu::conversions, MetricToEnglish::menuItem, "Metric to English", MetricToEnglish::form,
     "Metric to English Conversion"},
    {MainMenu::conversions, SquareMeasure::menuItem, "Square Measurement", SquareMeasure::form, "Squared Conversions"},
    {MainMenu::conversions, CubicMeasure::menuItem, "Cubic Measurement", CubicMeasure::form, "Cubic Conversions"},
    {MainMenu::conversions, DecimalToFraction::menuItem, "Decimal to Fraction", DecimalToFraction::form,
     "Decimal to Fraction"},
    {MainMenu::conversions, FractionToDecimal::menuItem, "Fraction to Decimal", FractionToDecimal::form,
     "Fractions to Decimal"},
    {MainMenu::conversions, Liquids::menuItem, "Liquids", Liquids::form, "Liquids"},
    {MainMenu::conversions, Binary::menuItem, "Binary", Binary::form, "Number To Binary Conversion"},
    {MainMenu::conversions, ComputerUnits::menuItem, "Computer", ComputerUnits::form, "Computer Conversions"},
    {MainMenu::misc, WageStats::menuItem, "Wage Stats", WageStats::form, "Wage Statistics"},
    {MainMenu::misc, Equations::menuItem, "Equations", Equations::form, "Equations                   by Orvandel"},
    {MainMenu::misc, Prime::menuItem, "Prime Numbers", Prime::form, "Prime Numbers"},
    {MainMenu::misc, FractionArithmetic::menuItem, "Fraction Arithmetic", FractionArithmetic::form,
     "Fraction Arithmetic"},
    {MainMenu::misc, Expansion::menuItem, "Expansion", Expansion::form, "Expansion"},
    {MainMenu::misc, Percentages::menuItem, "Percentages", Percentages::form, "Percentages"},
};

// The side-bar entries, in their order on each bar, with the help text each shows in Knowledge
// mode, its title there, and a figure of the worked example the text gives.
struct SideBarEntry {
    // Object name of the side bar that holds the entry.
    const char* bar;
    // The entry's label text with its spaces, such as " Sales Tax   "; it is matched whole, so
    // trimming it would break the lookups.
    const char* caption;
    // Object name of the calculator the entry opens outside Knowledge mode.
    const char* form;
    // Name of the help file, in the test program's folder, whose text Knowledge mode shows for the
    // entry.
    const char* helpFile;
    // Title the Knowledge window's title label must show for the entry.
    const char* title;
    // A piece of the worked example that the help text must contain.
    const char* example;
};
// Rows of one bar must stay in that bar's order: categoryBarOrder inserts them below their
// category label in table order, and barEntries compares them as a whole list.
const SideBarEntry sideBarEntries[] = {
    {SideBars::home, "Auto Costs", AutoCosts::form, "AutoCosts.ajs", "Auto Costs", "$30,200.00"},
    {SideBars::home, "Appliance Cost", ApplianceCost::form, "appliance.ajs", "Appliance Cost", "326 watts"},
    {SideBars::home, "Actual Pay Rate", HourlyPay::form, "hour.ajs", "Actual Pay Rate", "$27.97"},
    {SideBars::home, "Wage Statistics", WageStats::form, "pay.ajs", "Wage Statistics", "31.650%"},
    {SideBars::home, "Home Value", RemodelingValue::form, "remodel.ajs", "Home Value", "$167,400.00"},
    {SideBars::shopping, " Sales Tax   ", SalesTax::form, "tax.ajs", "Sales Tax", "$21.19"},
    {SideBars::shopping, " Price Mark-Down   ", MarkDown::form, "downPrice.ajs", "Price Mark-Down", "$60.00"},
    {SideBars::shopping, " Home Loan   ", HomeLoan::form, "HomeLoanY.ajs", "Home Loan", "$733.76"},
    {SideBars::shopping, " Auto Loan   ", AutoLoan::form, "AutoLoanY.ajs", "Auto Loan", "$318.34"},
    {SideBars::shopping, " Debt Indicator   ", DebtIndicator::form, "debtAJS.ajs", "Debt Indicator", "Moderate"},
    {SideBars::energy, "Heat Costs", HeatCost::form, "heatCC.ajs", "Heat Cost", "$2.64"},
    {SideBars::energy, "Electric Bill", ElectricBill::form, "eLecMR.ajs", "Electric Bill", "$30.43"},
    {SideBars::energy, "Heat Savings", HeatSavings::form, "THErmo.ajs", "Heat Savings", "14.5%"},
    {SideBars::energy, "Attic Insulation", AtticInsulation::form, "atticTS.ajs", "Attic Insulation", "5.8 times"},
    {SideBars::energy, "Air Conditioner", AirConditioner::form, "AIR.ajs", "Air Conditioner", "12,000 b.t.u."},
    {SideBars::measurement, "Squared Measurement  ", SquareMeasure::form, "sq2unit.ajs", "Squared Measurement",
     "360.000"},
    {SideBars::measurement, "Cubic Measurement", CubicMeasure::form, "cu3bk.ajs", "Cubic Measurement", "0.999931"},
    {SideBars::measurement, "Liquids", Liquids::form, "LQ300.ajs", "Liquids", "0.375"},
    {SideBars::englishMetric, "English to Metric", EnglishToMetric::form, "englishM.ajs", "English to Metric",
     "6.6241"},
    {SideBars::englishMetric, "Metric to English", MetricToEnglish::form, "metricE.ajs", "Metric to English",
     "2,204.5855"},
    {SideBars::computer, "Conversions", ComputerUnits::form, "computer.ajs", "Computer Conversions", "2,861.023"},
    {SideBars::computer, "Number to Binary", Binary::form, "Binary.ajs", "Number to Binary", "01100100"},
    {SideBars::computer, "Download Time", DownloadTime::form, "download.ajs", "Download Time", "88 minutes 53 seconds"},
    {SideBars::geometry, "Area", Area::form, "GEOarea.ajs", "Area", "12.566"},
    {SideBars::geometry, "Volume", Volume::form, "GEOvol.ajs", "Volume", "113.098"},
    {SideBars::geometry, "Perimeter", Perimeter::form, "GEOper.ajs", "Perimeter", "35.000"},
    {SideBars::geometry, "Circumference", Circumference::form, "GEOcir.ajs", "Circumference", "62.832"},
    {SideBars::trigonometry, "The Right Triangle", RightTriangle::form, "Right.ajs", "Right Triangle", "36.87"},
    {SideBars::trigonometry, "Acute Triangle", AcuteTriangle::form, "Acute.ajs", "Acute Triangle", "73.4"},
    {SideBars::trigonometry, "Obtuse Triangle", ObtuseTriangle::form, "Obtuse.ajs", "Obtuse Triangle", "115.84"},
    {SideBars::fractions, "Fraction to Decimal", FractionToDecimal::form, "fracDec.ajs", "Fraction to Decimal",
     "3.142857"},
    {SideBars::fractions, "Decimal to Fraction", DecimalToFraction::form, "Decf.ajs", "Decimal to Fraction",
     "0.0625 gives 1/16"},
    {SideBars::fractions, "Fraction Arithmetic", FractionArithmetic::form, "Arith.ajs", "Fraction Arithmetic", "7/12"},
    {SideBars::mass, "Weight by Volume", WeightByVolume::form, "Mweight.ajs", "Weight by Volume", "124.800"},
    {SideBars::mass, "Volume by Weight", VolumeByWeight::form, "Mvolume.ajs", "Volume by Weight", "2769.2928"},
    {SideBars::mass, "Fish Weight", FishWeight::form, "fish21.ajs", "Fish Weight", "4.67"},
};

// The ten category labels of every side bar, in order.
QStringList categoryLabels()
{
    // The five leading spaces belong to each label's text; every comparison against these is
    // exact, so a trimmed label would fail every bar test.
    return {"     Home",     "     Shopping", "     Energy",       "     Measurement",
            "     English/Metric", "     Computer", "     Geometry", "     Trigonometry",
            "     Fractions", "     Mass"};
}

QWidget* topForm(Program& p)
{
    // StackingOrder lists the sub-windows from back to front, so the last one holds the form in
    // front; an empty work area gives null.
    const auto subs = p.main()->workArea()->subWindowList(QMdiArea::StackingOrder);
    return subs.isEmpty() ? nullptr : subs.last()->widget();
}
HelpWindow* helpWindow()
{
    // The Help window has no parent, as helpTopics checks, so it is searched for among top-level
    // widgets instead of in the work area; a hidden one counts as gone, which is how its closing
    // is checked.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HelpWindow*>(w); h && h->isVisible())
            return h;
    return nullptr;
}
} // namespace

// Checks the main window itself: title, frame, first placement, menu bar, the commands of the
// Window menu, and what is stored at exit.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Clearing before each case makes every Program start as a first start, with no tips choice
    // and no placement.
    void init() { clearSettings(); }

    void firstStart()
    {
        // A first start with no settings: what the work area holds, what is stored, and where the
        // window stands.
        Program p;
        // The title is padded with 51 spaces in the middle and four at the end; the comparison is
        // exact, so the padding matters as much as the words.
        QCOMPARE(p.main()->windowTitle(),
                 "Numbrella   version 3.2" + QString(51, ' ') + "by Orvandel    ");
        // Only the ButtonBar and the Tip of the Day stand in the work area, listed in that order.
        QCOMPARE(p.childCaptions(), QStringList({"ButtonBar", "Tip of the Day"}));
        // Start-up builds no other window, shown or hidden: the rest are built on first use.
        QCOMPARE(p.main()->workArea()->subWindowList().size(), 2);
        // Two hosted windows, the same count as the two sub-windows, so every form that start-up
        // builds is hosted.
        QCOMPARE(p.main()->findChildren<ui::HostedWindow*>().size(), 2);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<HelpWindow*>(w), "the Help window is built when asked for");
        // QTRY waits until the value appears, so it may be written after start-up's events have
        // run; a first start stores "1" without any choice being made.
        QTRY_COMPARE(tipsValue(), QString("1"));
        // The main window offers no buttons and no sizing border.
        const Qt::WindowFlags f = p.main()->windowFlags();
        QVERIFY(!(f & Qt::WindowCloseButtonHint));
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes fix the size, so the window cannot be resized by any
        // means.
        QCOMPARE(p.main()->minimumSize(), p.main()->maximumSize());
        // The design width; at least the design height, and as tall as holding the whole
        // ButtonBar in the work area takes.
        QCOMPARE(p.main()->width(), ui::size(12510, 6810).width());
        QVERIFY(p.main()->height() >= ui::size(12510, 6810).height());
        // Centred on the screen at the first start, along each way it fits in; else from the
        // screen's edge.
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = p.main()->frameGeometry();
        // Centred to within one pixel, because an odd difference cannot split evenly: available
        // 1920 wide and frame 835 wide leave 1085, which puts the centres half a pixel apart
        // before rounding.
        if (frame.width() <= avail.width())
            QVERIFY(std::abs(frame.center().x() - avail.center().x()) <= 1);
        else
            QCOMPARE(frame.left(), avail.left());
        if (frame.height() <= avail.height())
            QVERIFY(std::abs(frame.center().y() - avail.center().y()) <= 1);
        else
            QCOMPARE(frame.top(), avail.top());
        auto* file = p.main()->findChild<QMenu*>(MainMenu::file);
        // Emitting aboutToShow does what opening the File menu does; the Show Tips check state is
        // read only after it.
        emit file->aboutToShow();
        QVERIFY(action(p.main(), MainMenu::showTips)->isChecked());
    }

    void menuBarOrder()
    {
        // Pins the whole menu bar: object names with every spacer, the captions, and the contents
        // of the Window, File and Help menus.
        Program p;
        QStringList names, captions;
        for (QAction* a : p.main()->menuBar()->actions()) {
            names << a->objectName();
            captions << a->text();
        }
        // The spacers are actions with empty captions that fill the bar; there are thirteen
        // trailing spacers between Help and Exit.
        QCOMPARE(names,
                 QStringList({MainMenu::file,
                              MainMenu::spacerTwo,
                              MainMenu::spacerThree,
                              MainMenu::home,
                              MainMenu::geometry,
                              MainMenu::trigonometry,
                              MainMenu::mass,
                              MainMenu::conversions,
                              MainMenu::misc,
                              MainMenu::window,
                              MainMenu::spacerFour,
                              MainMenu::help,
                              MainMenu::trailingSpacers[0],
                              MainMenu::trailingSpacers[1],
                              MainMenu::trailingSpacers[2],
                              MainMenu::trailingSpacers[3],
                              MainMenu::trailingSpacers[4],
                              MainMenu::trailingSpacers[5],
                              MainMenu::trailingSpacers[6],
                              MainMenu::trailingSpacers[7],
                              MainMenu::trailingSpacers[8],
                              MainMenu::trailingSpacers[9],
                              MainMenu::trailingSpacers[10],
                              MainMenu::trailingSpacers[11],
                              MainMenu::trailingSpacers[12],
                              MainMenu::exit}));
        // mid(3, 7) skips File and its two spacers, taking the captions at indexes 3 to 9.
        QCOMPARE(captions.mid(3, 7), QStringList({"Home", "Geometry", "Trigonometry", "Mass",
                                                  "Conversions", "Misc", "Window"}));
        // Index 11 holds Help, because spacerFour stands at index 10 after Window.
        QCOMPARE(captions.at(11), QString("Help"));
        QCOMPARE(captions.first(), QString("File"));
        QCOMPARE(captions.last(), QString("Exit"));
        // 16 empty captions: spacerTwo, spacerThree and spacerFour make 3, and the thirteen
        // trailing spacers make the other 13.
        QCOMPARE(captions.count(QString()), 16);
        // A spacer does nothing.
        const QStringList before = p.childCaptions();
        // Triggering spacers, then letting queued events run, must leave the main window open and
        // the work area as it was.
        action(p.main(), MainMenu::spacerTwo)->trigger();
        action(p.main(), MainMenu::trailingSpacers[12])->trigger();
        settle();
        QVERIFY(p.main()->isVisible());
        QCOMPARE(p.childCaptions(), before);

        // Separators are skipped; the Window commands keep their & mnemonics in their text.
        QStringList window;
        for (QAction* a : p.main()->findChild<QMenu*>(MainMenu::window)->actions())
            if (!a->isSeparator())
                window << a->text();
        QCOMPARE(window, QStringList({"&Cascade", "Tile &Horizontal", "Tile &Vertical",
                                      "Close All", "&Arrange Icons"}));
        // The File menu: the history's two items first, the tips choice and Exit last.
        QStringList file;
        // Only the first two and the last two File items are pinned; whatever stands between them
        // is left unchecked.
        for (QAction* a : p.main()->findChild<QMenu*>(MainMenu::file)->actions())
            if (!a->isSeparator())
                file << a->objectName();
        QCOMPARE(file.mid(0, 2), QStringList({MainMenu::history, MainMenu::keepHistory}));
        QCOMPARE(file.mid(file.size() - 2), QStringList({MainMenu::showTips, MainMenu::fileExit}));
        // The About caption ends with a space, and the comparison is exact.
        QCOMPARE(action(p.main(), MainMenu::about)->text(), QString("&About "));
        // Knowledge Base is a check item, off at start; its check state is what the other cases
        // read as Knowledge mode being on or off.
        QVERIFY(action(p.main(), MainMenu::knowledgeBase)->isCheckable());
        QVERIFY(!action(p.main(), MainMenu::knowledgeBase)->isChecked());
        // The Help menu: the Parts' items, then the terms of use.
        QStringList help;
        // Separators are not skipped here, so adding one to the Help menu would fail the
        // comparison.
        for (QAction* a : p.main()->findChild<QMenu*>(MainMenu::help)->actions())
            help << a->objectName();
        QCOMPARE(help, QStringList({MainMenu::helpContents, MainMenu::knowledgeBase, MainMenu::about, MainMenu::terms}));
        QCOMPARE(action(p.main(), MainMenu::terms)->text(), QString("Terms of Use"));
    }

    // Terms of Use starts the License program built beside this one.
    void termsOfUseProgram()
    {
        // The path must name an executable with that file name in the test program's folder; the
        // folder is compared in resolved form, so a path through a link fails.
        const QFileInfo license(shell::termsProgram());
        QCOMPARE(license.fileName(), QString("License"));
        QVERIFY(license.isExecutable());
        QCOMPARE(license.absolutePath(), QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
    }

    // Every calculator item is there, enabled, and opens its window with its caption.
    void calculatorItems_data()
    {
        // One row per menu table entry, each named by the item's object name.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("windowCaption");
        for (const MenuItem& m : menuItems)
            QTest::newRow(m.name) << m.menu << m.name << m.caption << m.form << m.windowCaption;
    }
    void calculatorItems()
    {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, form);
        QFETCH(QString, windowCaption);
        Program p;
        // The item must be found by name and must also belong to its listed menu, so an item moved
        // to another menu fails here.
        QAction* a = action(p.main(), qPrintable(item));
        QVERIFY(a);
        QVERIFY(p.main()->findChild<QMenu*>(menu)->actions().contains(a));
        QCOMPARE(a->text(), caption);
        QVERIFY(a->isEnabled());
        // choose triggers the item as a user would; the test takes what it returns as the opened
        // form.
        QWidget* w = p.choose(qPrintable(item));
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), windowCaption);
        // The host in the work area carries the same title as the form.
        QCOMPARE(w->parentWidget()->windowTitle(), windowCaption);
    }

    // Each menu lists its items in the table's order, and nothing else.
    void menuOrder()
    {
        Program p;
        QMap<QString, QStringList> expected;
        // QMap groups the rows by menu name, and appending keeps the table order within each
        // group.
        for (const MenuItem& m : menuItems)
            expected[m.menu] << m.name;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            QStringList listed;
            // All actions are taken, separators too, so the menus may hold only the table's items.
            for (QAction* a : p.main()->findChild<QMenu*>(it.key())->actions())
                listed << a->objectName();
            QCOMPARE(listed, it.value());
        }
    }

    void oneWindowPerForm()
    {
        // The forms differ in how they reopen: Heat Savings chosen again returns its existing
        // window and brings it in front of Home Loan, while Mark-Down opens a second window each
        // time it is chosen.
        Program p;
        QWidget* a = p.choose(HeatSavings::menuItem);
        p.choose(HomeLoan::menuItem);
        QWidget* b = p.choose(HeatSavings::menuItem);
        QCOMPARE(a, b);
        QCOMPARE(topForm(p), a);
        QCOMPARE(p.childCaptions().count("Energy Savings - Heat"), 1);
        QWidget* m1 = p.choose(MarkDown::menuItem);
        QWidget* m2 = p.choose(MarkDown::menuItem);
        QVERIFY(m1 != m2);
        QCOMPARE(p.childCaptions().count("Price Mark-Down"), 2);
    }

    void tipsSetting_data()
    {
        // How start-up reads a stored tips value: only "0" hides the tips; "-1" and "yes" both
        // show them and are written back as "1".
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("after");
        QTest::newRow("on") << "1" << true << "1";
        QTest::newRow("off") << "0" << false << "0";
        QTest::newRow("menu's on") << "-1" << true << "1";
        QTest::newRow("not a number") << "yes" << true << "1";
    }
    void tipsSetting()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        QFETCH(QString, after);
        // Stored before the Program exists, so the start-up under test reads it.
        setTips(stored);
        Program p;
        QCOMPARE(visibleForm(p, TipOfTheDay::form), shown);
        // The ButtonBar is shown whatever the tips value is.
        QVERIFY(visibleForm(p, ButtonBar::form));
        QTRY_COMPARE(tipsValue(), after);
        auto* file = p.main()->findChild<QMenu*>(MainMenu::file);
        emit file->aboutToShow();
        // The check mark follows the rewritten value: on unless it is "0".
        QCOMPARE(action(p.main(), MainMenu::showTips)->isChecked(), after != "0");
    }

    void tipsMenuItemStores()
    {
        // Each trigger stores at once: the start's "1" becomes "0", then "-1", not "1", so a
        // choice made in the menu is stored differently from the start's; the third trigger turns
        // tips off again before exit, and the next start hides them.
        Program p;
        QAction* tip = action(p.main(), MainMenu::showTips);
        emit p.main()->findChild<QMenu*>(MainMenu::file)->aboutToShow();
        tip->trigger();
        QTRY_COMPARE(tipsValue(), QString("0"));
        tip->trigger();
        QTRY_COMPARE(tipsValue(), QString("-1"));
        tip->trigger();
        p.exit();
        Program again;
        QVERIFY(!visibleForm(again, TipOfTheDay::form));
        QVERIFY(visibleForm(again, ButtonBar::form));
    }

    void placementWritten_data()
    {
        // Three ways to end the program, each of which must store the placement.
        QTest::addColumn<int>("how"); // 0 File Exit, 1 menu-bar Exit, 2 window manager close
        QTest::newRow("File Exit") << 0;
        QTest::newRow("Exit") << 1;
        QTest::newRow("close request") << 2;
    }
    void placementWritten()
    {
        QFETCH(int, how);
        // Stored values are pixels times 15: a frame with left edge 543 is stored as MainLeft
        // 8145.
        Program p;
        QPointer<QWidget> main = p.main();
        const QRect placed = p.main()->frameGeometry();
        if (how == 0)
            action(p.main(), MainMenu::fileExit)->trigger();
        else if (how == 1)
            action(p.main(), MainMenu::exit)->trigger();
        else
            p.main()->close();
        // settle lets the closing run; the QPointer then shows the main window was deleted, not
        // only hidden.
        settle();
        QVERIFY(!main);
        StoredSettings s;
        s.beginGroup("Settings");
        // Exactly four keys in the Settings group; MainTop is checked only for presence, not for
        // its value.
        QCOMPARE(s.childKeys().size(), 4);
        QCOMPARE(s.value("MainLeft").toString().toInt(), placed.left() * 15);
        QCOMPARE(s.value("MainWidth").toString().toInt(), placed.width() * 15);
        QCOMPARE(s.value("MainHeight").toString().toInt(), placed.height() * 15);
        QVERIFY(s.contains("MainLeft") && s.contains("MainTop") && s.contains("MainHeight"));
    }

    void nothingStoredWhenMinimized()
    {
        // Ending while minimized must store no placement; platforms whose window manager ignores
        // minimizing skip the case.
        Program p;
        p.main()->showMinimized();
        settle();
        if (!p.main()->isMinimized())
            QSKIP("this platform does not minimize windows");
        p.exit();
        QVERIFY(!StoredSettings().contains("Settings/MainLeft"));
    }

    void closeAllKeepsHelp()
    {
        // Close All closes every work-area window but the ButtonBar, including the Knowledge
        // window, and turns Knowledge mode off, while the Help window outside the work area stays
        // open.
        Program p;
        p.open(SideBars::shopping);
        p.open(SideBars::energy);
        p.open(About::form);
        action(p.main(), MainMenu::knowledgeBase)->trigger();
        settle();
        QVERIFY(visibleForm(p, KnowledgeBase::form));
        action(p.main(), MainMenu::helpContents)->trigger();
        settle();
        QVERIFY(helpWindow());
        action(p.main(), MainMenu::closeAll)->trigger();
        settle();
        QCOMPARE(p.childCaptions(), QStringList({"ButtonBar"}));
        QVERIFY(!action(p.main(), MainMenu::knowledgeBase)->isChecked());
        QVERIFY(helpWindow());
    }

    void helpOutlivesMainWindow()
    {
        // The Help window must stay visible after Exit has deleted the main window.
        QPointer<HelpWindow> help;
        {
            Program p;
            action(p.main(), MainMenu::helpContents)->trigger();
            settle();
            help = helpWindow();
            QVERIFY(help);
            p.exit();
            QVERIFY(!p.main());
            QVERIFY(help && help->isVisible());
        }
    }

    // The auto costs' help dialog is a window of its own like the Help window: Exit leaves it
    // open, and closing it, the last window, ends the program (the event loop returns 0).
    void yearsOwnedHelpOutlivesMainWindow()
    {
        // Windows left open by earlier cases are closed first; otherwise closing the dialog would
        // not be the last window closing, and the event loop would not end with 0.
        for (QWidget* w : QApplication::topLevelWidgets()) // windows an earlier case left open
            if (w->isVisible())
                w->close();
        settle();
        Program p;
        QWidget* costs = p.open(AutoCosts::form);
        QVERIFY(costs);
        // Clicking the years help label opens a dialog named "Dialog", found among the top-level
        // windows.
        click(get<QLabel>(costs, AutoCosts::yearsHelp));
        QPointer<QWidget> dialog;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Dialog") && w->isVisible())
                dialog = w;
        QVERIFY(dialog);
        // Having no parent, the dialog is not deleted along with the main window.
        QVERIFY(!dialog->parentWidget());

        // Counts lastWindowClosed: none is expected after Exit, because the dialog is still open,
        // and one after its OK.
        QSignalSpy ended(qApp, &QGuiApplication::lastWindowClosed);
        bool mainGone = false;
        bool dialogStayed = false;
        QList<int> endedAfter; // how often the program had ended after Exit, then after OK
        // Exit and OK run inside exec, so the event loop that the last window's closing ends is
        // the one the test waits on.
        QTimer::singleShot(0, qApp, [&] {
            p.exit();
            mainGone = !p.main();
            dialogStayed = dialog && dialog->isVisible();
            endedAfter << int(ended.count());
            if (dialog)
                click(get<QPushButton>(dialog, "OKButton"));
            QCoreApplication::processEvents();
            endedAfter << int(ended.count());
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // The watchdog ends the loop with 99 after 5 s, so a program that never quits fails the
        // comparison instead of hanging.
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        // exec returns 0 only when the loop ended because the last window closed, not because of
        // the watchdog.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(mainGone);
        QVERIFY(dialogStayed);
        QCOMPARE(endedAfter, (QList<int>{0, 1}));
        // After OK the dialog is deleted as well as hidden.
        QVERIFY(!dialog);
    }

    void windowList()
    {
        // aboutToShow fills the Window menu with one entry per open window, in opening order;
        // section(' ', 1) drops the first word, so "1 Tip of the Day" gives "Tip of the Day".
        Program p;
        p.open(SideBars::mass);
        QMenu* menu = p.main()->findChild<QMenu*>(MainMenu::window);
        emit menu->aboutToShow();
        QStringList listed;
        for (QAction* a : menu->actions())
            if (a->objectName().startsWith(MainMenu::windowListPrefix))
                listed << a->text().section(' ', 1);
        QCOMPARE(listed, QStringList({"ButtonBar", "Tip of the Day", "Mass"}));
        // Choosing an entry brings its window to the front.
        for (QAction* a : menu->actions())
            if (a->text().endsWith("ButtonBar"))
                a->trigger();
        settle();
        QCOMPARE(topForm(p)->windowTitle(), QString("ButtonBar"));
    }

    // Four windows in the work area (ButtonBar, Tip of the Day, a side bar, About), each
    // command puts them in their places.
    void arrangeCommands()
    {
        // Four windows in the work area: ButtonBar and Tip of the Day from start-up, the Mass side
        // bar and About.
        Program p;
        p.open(SideBars::mass);
        p.open(About::form);
        QMdiArea* area = p.main()->workArea();
        auto windows = [&] { return area->subWindowList(QMdiArea::StackingOrder); };
        QCOMPARE(windows().size(), 4);

        QMdiSubWindow* buttonBar = qobject_cast<QMdiSubWindow*>(p.find(ButtonBar::form)->parentWidget());
        QMdiSubWindow* mass = qobject_cast<QMdiSubWindow*>(p.find(SideBars::mass)->parentWidget());
        QMdiSubWindow* tip = qobject_cast<QMdiSubWindow*>(p.find(TipOfTheDay::form)->parentWidget());
        QMdiSubWindow* about = qobject_cast<QMdiSubWindow*>(p.find(About::form)->parentWidget());
        // The viewport's rect starts at 0,0, so sub-window positions are compared with it
        // directly.
        const QRect room = area->viewport()->rect();
        // Inside the work area along each way it fits in, else from its edge.
        auto inside = [&](QMdiSubWindow* s) {
            const QRect g = s->geometry();
            // A window wider or taller than the room must start at 0 along that way; otherwise it
            // must lie wholly inside.
            const bool across = g.width() > room.width() ? g.left() == 0
                                                         : g.left() >= 0 && g.right() <= room.right();
            const bool down = g.height() > room.height() ? g.top() == 0
                                                         : g.top() >= 0 && g.bottom() <= room.bottom();
            return across && down;
        };

        // Cascade: the side bars stay at the top left, uncovered; the other windows step down
        // and right from beside them, the one in front last.
        action(p.main(), MainMenu::cascade)->trigger();
        settle();
        // Both side bars stand at the origin, with the Mass bar over the ButtonBar; the first
        // non-side-bar window starts at the ButtonBar's right edge.
        QCOMPARE(buttonBar->pos(), QPoint(0, 0));
        QCOMPARE(mass->pos(), QPoint(0, 0));
        QCOMPARE(tip->pos(), QPoint(buttonBar->width(), 0));
        // About steps down and right from the Tip, and stands after it in stacking order, so it is
        // in front.
        const QPoint step = about->pos() - tip->pos();
        QVERIFY2(step.x() > 0 && step.y() > 0, qPrintable(QString("%1,%2").arg(step.x()).arg(step.y())));
        QVERIFY(windows().indexOf(about) > windows().indexOf(tip));
        QVERIFY(inside(tip) && inside(about));

        // Tile Horizontal: a grid, one window in each of its cells, starting at the corner,
        // every window inside the work area (a side bar as tall as it from its top).
        action(p.main(), MainMenu::tileHorizontally)->trigger();
        settle();
        // The Mass bar is left out of the cells; the other three windows must take three different
        // cells, one of them at 0,0.
        QSet<QPair<int, int>> cells;
        for (QMdiSubWindow* s : windows()) {
            QVERIFY2(inside(s), qPrintable(s->widget()->objectName()));
            if (s != mass)
                cells << qMakePair(s->x(), s->y());
        }
        QCOMPARE(cells.size(), 3);
        QVERIFY(cells.contains(qMakePair(0, 0)));

        // Tile Vertical: side by side at the top, each an equal share of the width apart, moved
        // back inside the work area where the share would leave it partly outside.
        action(p.main(), MainMenu::tileVertically)->trigger();
        settle();
        const QList<QMdiSubWindow*> w = windows();
        // Four windows give each a quarter of the width: with a room 800 wide the share is 200,
        // and a window 300 wide at index 3 goes to min(600, 500) = 500.
        const int share = room.width() / 4;
        for (int i = 0; i < w.size(); ++i) {
            // Windows are taken in stacking order, back to front, and each index gets its own
            // share.
            QCOMPARE(w[i]->pos(), QPoint(std::min(i * share, room.width() - w[i]->width()), 0));
            QVERIFY2(inside(w[i]), qPrintable(w[i]->widget()->objectName()));
        }

        // Arrange Icons: the minimized windows in a row along the bottom, from the left, in
        // the order they were opened; the others stay where they are.
        QMdiSubWindow* tipHost = qobject_cast<QMdiSubWindow*>(p.find(TipOfTheDay::form)->parentWidget());
        QMdiSubWindow* aboutHost = qobject_cast<QMdiSubWindow*>(p.find(About::form)->parentWidget());
        QMdiSubWindow* barHost = qobject_cast<QMdiSubWindow*>(p.find(SideBars::mass)->parentWidget());
        QVERIFY(tipHost && aboutHost && barHost);
        aboutHost->showMinimized();
        tipHost->showMinimized();
        settle();
        aboutHost->move(300, 40);
        tipHost->move(100, 200);
        const QPoint barAt = barHost->pos();
        action(p.main(), MainMenu::arrangeIcons)->trigger();
        settle();
        // Icons sit with their bottom edges on the viewport's bottom, the Tip first from the left
        // and About right after it.
        const int bottom = area->viewport()->height();
        QCOMPARE(tipHost->pos(), QPoint(0, bottom - tipHost->height()));
        QCOMPARE(aboutHost->pos(), QPoint(tipHost->width(), bottom - aboutHost->height()));
        QCOMPARE(barHost->pos(), barAt);
        // Arranging closes nothing; all four windows remain.
        QCOMPARE(p.childCaptions().size(), 4);
    }

    void aboutBox()
    {
        // About is chosen from the Help menu; its host stands at a fixed design position converted
        // by ui::px and, unlike the main window, has a close button.
        Program p;
        QWidget* about = p.choose(MainMenu::about);
        QVERIFY(about);
        QCOMPARE(about->objectName(), QString(About::form));
        QCOMPARE(about->windowTitle(), QString("Numbrella"));
        QCOMPARE(about->parentWidget()->pos(), QPoint(ui::px(2000), ui::px(400)));
        QVERIFY(about->parentWidget()->windowFlags() & Qt::WindowCloseButtonHint);
    }
};

// Checks the ButtonBar and the side bars: their labels in order, their tooltips, and switching
// between categories.
class SideBarTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void buttonBarHoldsTheCategories()
    {
        // The ButtonBar's labels, taken in child order, are the ten categories and then Close All.
        Program p;
        QWidget* bar = p.find(ButtonBar::form);
        QVERIFY(bar);
        QStringList captions;
        for (QLabel* l : bar->findChildren<QLabel*>())
            captions << l->text();
        QCOMPARE(captions, categoryLabels() << "Close All");
        QCOMPARE(sideBarLabel(bar, "     Geometry")->toolTip(), QString("Finding Geometric Measurments"));
        QCOMPARE(sideBarLabel(bar, "Close All")->toolTip(), QString("Close All Windows"));
        // The ButtonBar's host stands at the work area's top-left corner.
        QCOMPARE(bar->parentWidget()->pos(), QPoint(0, 0));
    }

    void categoryBarOrder()
    {
        // The Shopping label is at index 1, so its five entries are inserted at indexes 2 to 6,
        // and Energy moves from index 2 to index 7.
        Program p;
        QWidget* shop = p.open(SideBars::shopping);
        QStringList captions;
        for (QLabel* l : shop->findChildren<QLabel*>())
            captions << l->text();
        // The open bar's own entries, as the entry table lists them, stand right below its
        // category label; the other categories keep their places.
        QStringList expected = categoryLabels();
        qsizetype at = expected.indexOf("     Shopping") + 1;
        for (const SideBarEntry& e : sideBarEntries)
            if (qstrcmp(e.bar, SideBars::shopping) == 0)
                expected.insert(at++, e.caption);
        expected << "Close All";
        QCOMPARE(captions, expected);
        QCOMPARE(sideBarLabel(shop, "     Geometry")->toolTip(), QString("Finding Geometric Measurements"));
        // The open bar's own category label has no tooltip.
        QCOMPARE(sideBarLabel(shop, "     Shopping")->toolTip(), QString());
        QCOMPARE(shop->windowTitle(), QString("Shopping"));
    }

    void switchingCategories()
    {
        // Clicking a category on any bar opens that bar; clicking one already open brings its
        // window in front instead of opening a second one.
        Program p;
        click(sideBarLabel(p.find(ButtonBar::form), "     Shopping"));
        QCOMPARE(topForm(p)->objectName(), QString(SideBars::shopping));
        click(sideBarLabel(p.find(SideBars::shopping), "     Energy"));
        QCOMPARE(topForm(p)->objectName(), QString(SideBars::energy));
        QWidget* shop = p.find(SideBars::shopping);
        click(sideBarLabel(p.find(SideBars::energy), "     Shopping"));
        QCOMPARE(topForm(p), shop);
        QCOMPARE(p.childCaptions().count("Shopping"), 1);
    }

    void closeAllLabel()
    {
        // The Close All label on a side bar does what the menu command does: only the ButtonBar is
        // left.
        Program p;
        p.open(SideBars::measurement);
        click(sideBarLabel(p.find(SideBars::measurement), "Close All"));
        QCOMPARE(p.childCaptions(), QStringList({"ButtonBar"}));
    }

    // Each side bar: its caption, and its entries below its own heading in their order, all
    // enabled.
    void barEntries_data()
    {
        // The caption is the bar's window title, which for English/Metric has no slash, unlike its
        // category label.
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("caption");
        QTest::newRow("home") << SideBars::home << "Home";
        QTest::newRow("Shop") << SideBars::shopping << "Shopping";
        QTest::newRow("Engin") << SideBars::energy << "Energy";
        QTest::newRow("Meas") << SideBars::measurement << "Measurement";
        QTest::newRow("English") << SideBars::englishMetric << "EnglishMetric";
        QTest::newRow("Computer") << SideBars::computer << "Computer";
        QTest::newRow("Geometry") << SideBars::geometry << "Geometry";
        QTest::newRow("TrigFunc") << SideBars::trigonometry << "Trigonometry";
        QTest::newRow("Fraction") << SideBars::fractions << "Fractions";
        QTest::newRow("Mass") << SideBars::mass << "Mass";
    }
    void barEntries()
    {
        QFETCH(QString, bar);
        QFETCH(QString, caption);
        QStringList expected;
        for (const SideBarEntry& e : sideBarEntries)
            if (bar == QLatin1String(e.bar))
                expected << e.caption;
        Program p;
        QWidget* w = p.open(bar);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QStringList entries;
        // Every label that is not a category or Close All counts as an entry, and each must be
        // enabled and stand in table order.
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (categoryLabels().contains(l->text()) || l->text() == QLatin1String("Close All"))
                continue;
            entries << l->text();
            QVERIFY2(l->isEnabled(), qPrintable(l->text()));
        }
        QCOMPARE(entries, expected);
    }

    void knowledgeEntryShowsHelp()
    {
        // In Knowledge mode an entry shows its help in the Knowledge window instead of opening its
        // calculator.
        Program p;
        action(p.main(), MainMenu::knowledgeBase)->trigger();
        settle();
        QWidget* engin = p.open(SideBars::energy);
        click(sideBarLabel(engin, "Heat Costs"));
        QVERIFY(!p.find(HeatCost::form));
        QWidget* kb = p.find(KnowledgeBase::form);
        QCOMPARE(text(get<QLabel>(kb, KnowledgeBase::title)), QString("Heat Cost"));
        // The shown topic must equal the editor's whole document, and must not be empty.
        QCOMPARE(text(get<QPlainTextEdit>(kb, KnowledgeBase::topic)),
                 get<QPlainTextEdit>(kb, KnowledgeBase::topic)->document()->toPlainText());
        QVERIFY(!text(get<QPlainTextEdit>(kb, KnowledgeBase::topic)).isEmpty());
        // The menu still opens calculators in Knowledge mode.
        QVERIFY(p.choose(HeatCost::menuItem));
        QVERIFY(p.find(HeatCost::form));
        // "Exit Knowledge Base" ends Knowledge mode; the entry opens the calculator again.
        click(get<QLabel>(kb, KnowledgeBase::exit));
        QVERIFY(!action(p.main(), MainMenu::knowledgeBase)->isChecked());
        // Closing all first matters: the Heat Cost window that the menu opened above would
        // otherwise make the last check pass without the entry opening anything.
        p.main()->closeAll();
        settle();
        click(sideBarLabel(p.open(SideBars::energy), "Heat Costs"));
        QVERIFY(p.find(HeatCost::form));
    }
};

// Every side-bar entry opens its calculator; in Knowledge mode it shows its help text instead: a
// plain text beside the program that starts with the entry's name and works an example.
class SideBarEntryTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // One row per side-bar entry, named by its help file name, which differs from row to row.
    void entry_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("example");
        for (const SideBarEntry& e : sideBarEntries)
            QTest::newRow(e.helpFile) << e.bar << e.caption << e.form << e.helpFile << e.title
                                      << e.example;
    }
    void entry()
    {
        QFETCH(QString, bar);
        QFETCH(QString, caption);
        QFETCH(QString, form);
        QFETCH(QString, helpFile);
        QFETCH(QString, title);
        QFETCH(QString, example);
        // First the entry opens its calculator normally; closing all then makes sure no calculator
        // is left before the Knowledge pass, which must open none.
        Program p;
        click(sideBarLabel(p.open(bar), caption));
        QVERIFY(p.find(form));
        QVERIFY(p.find(form)->isVisible());
        p.main()->closeAll();
        settle();

        action(p.main(), MainMenu::knowledgeBase)->trigger();
        settle();
        click(sideBarLabel(p.open(bar), caption));
        QVERIFY(!p.find(form));
        QWidget* kb = p.find(KnowledgeBase::form);
        QVERIFY(kb);
        QCOMPARE(text(get<QLabel>(kb, KnowledgeBase::title)), title);
        const QString shown = text(get<QPlainTextEdit>(kb, KnowledgeBase::topic));

        // The help file is read from the test program's folder under the entry's file name.
        QFile f(QCoreApplication::applicationDirPath() + u'/' + helpFile);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QByteArray bytes = f.readAll();
        // The shown text is the file's bytes read as Latin-1, with each CR LF turned into LF.
        QCOMPARE(shown, QString::fromLatin1(bytes).replace("\r\n", "\n"));
        // Every byte must be printable ASCII, CR or LF; where char is signed, a byte above 0x7F is
        // negative and fails too.
        for (char c : bytes)
            QVERIFY2(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F), "plain ASCII text");
        QVERIFY(bytes.endsWith("\r\n"));
        // Every LF must belong to a CR LF pair; a lone LF makes the two counts differ.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n")); // CR LF line breaks only
        const qsizetype lines = bytes.count("\r\n");
        QVERIFY2(lines >= 10 && lines <= 40, qPrintable(QString::number(lines)));
        // The first line names the entry by its title or by its trimmed caption, case ignored: "
        // Sales Tax   " is compared as "Sales Tax".
        const QString firstLine = shown.section(u'\n', 0, 0).trimmed();
        QVERIFY2(firstLine.compare(title, Qt::CaseInsensitive) == 0
                     || firstLine.compare(caption.trimmed(), Qt::CaseInsensitive) == 0,
                 qPrintable(firstLine));
        QVERIFY(shown.contains(QLatin1String("example"), Qt::CaseInsensitive));
        QVERIFY2(shown.contains(example), qPrintable(example));
    }
};

// Checks the Knowledge window's turning off and on, the Help window's pages, and reading help
// files.
class KnowledgeAndHelpTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void knowledgeOnOffOn()
    {
        // Turning Knowledge mode off hides its window without discarding it; turning it on again
        // shows the same window with the last topic and title.
        Program p;
        QAction* k = action(p.main(), MainMenu::knowledgeBase);
        k->trigger();
        settle();
        auto* kb = qobject_cast<shell::KnowledgeBaseWindow*>(p.find(KnowledgeBase::form));
        QVERIFY(kb);
        // The host stands at a fixed design position converted by ui::px.
        QCOMPARE(kb->parentWidget()->pos(), QPoint(ui::px(2400), ui::px(700)));
        // The first opening shows the welcome text, named with a leading backslash as readHelpText
        // takes it, and an empty title.
        QCOMPARE(text(get<QPlainTextEdit>(kb, KnowledgeBase::topic)),
                 shell::readHelpText("\\welcome.ajs").replace("\r\n", "\n"));
        QVERIFY(!text(get<QPlainTextEdit>(kb, KnowledgeBase::topic)).isEmpty());
        QCOMPARE(text(get<QLabel>(kb, KnowledgeBase::title)), QString());
        // A topic is set before turning the mode off, so the test can see it kept after turning it
        // on again.
        kb->showTopic("Some topic text", "Heat Cost");
        k->trigger();
        settle();
        QVERIFY(!visibleForm(p, KnowledgeBase::form));
        k->trigger();
        settle();
        QVERIFY(visibleForm(p, KnowledgeBase::form));
        QCOMPARE(p.find(KnowledgeBase::form), kb);
        QCOMPARE(text(get<QLabel>(kb, KnowledgeBase::title)), QString("Heat Cost"));
        QCOMPARE(text(get<QPlainTextEdit>(kb, KnowledgeBase::topic)), QString("Some topic text"));
    }

    void helpTopics()
    {
        Program p;
        action(p.main(), MainMenu::helpContents)->trigger();
        settle();
        HelpWindow* h = helpWindow();
        QVERIFY(h);
        QCOMPARE(h->windowTitle(), QString("Numbrella Help"));
        QVERIFY(!h->parentWidget());
        auto* features = get<QLabel>(h, Help::featuresPage);
        auto* page = get<QPlainTextEdit>(h, Help::page);
        // The features page is shown first and the text page hidden; clicking a file topic swaps
        // them.
        QVERIFY(features->isVisible() && !page->isVisible());
        QCOMPARE(features->text(), shell::HelpWindow::featuresText());
        click(get<QLabel>(h, Help::usingNumbrella));
        QVERIFY(!features->isVisible() && page->isVisible());
        const QString using_ = text(page);
        QVERIFY(!using_.isEmpty());
        click(get<QLabel>(h, Help::features));
        QVERIFY(features->isVisible() && !page->isVisible());
        // Going back to features keeps the text page's last topic.
        QCOMPARE(text(page), using_);
        // Every file topic has its text.
        for (const char* topic : {Help::usingNumbrella, Help::tabbedDialogs, Help::sideBar, Help::calculations,
                                  Help::optionButtons, Help::knowledgeBase, Help::support}) {
            click(get<QLabel>(h, topic));
            QVERIFY2(!text(page).trimmed().isEmpty(), topic);
        }
        // An unknown file topic empties the page, and the heading reads "Welcome".
        h->showFileTopic("\\no-such-topic.srt");
        QCOMPARE(text(page), QString());
        QCOMPARE(text(get<QLabel>(h, Help::heading)), QString("Welcome"));
        // Opening it again brings the same window forward with its page.
        action(p.main(), MainMenu::helpContents)->trigger();
        settle();
        QCOMPARE(helpWindow(), h);
        QVERIFY(page->isVisible());
        // The close label hides the window, so helpWindow, which finds only visible ones, gives
        // null.
        click(get<QLabel>(h, Help::close));
        QVERIFY(!helpWindow());
    }

    void helpTextReading()
    {
        // A missing file reads as an empty string.
        QCOMPARE(shell::readHelpText("\\no-such-file.ajs"), QString());
        // A file that exists but cannot be read reads as empty.
        QTemporaryDir dir(QCoreApplication::applicationDirPath() + "/unreadable-XXXXXX");
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("topic.ajs"));
        const QString rel = "\\" + QFileInfo(dir.path()).fileName() + "/topic.ajs";
        QCOMPARE(shell::readHelpText(rel), QString());
        // Bytes are read as they are, each one character.
        QFile f(dir.filePath("latin.ajs"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Written with CR LF and a byte above 0x7F; reading gives one character per byte and keeps
        // the CR LF, unlike the text the windows show.
        f.write("caf\xe9\r\nline two");
        f.close();
        QCOMPARE(shell::readHelpText("\\" + QFileInfo(dir.path()).fileName() + "/latin.ajs"),
                 QString::fromLatin1("caf\xe9\r\nline two"));
    }
};

// Checks the Tip of the Day window and how it loads its tips file.
class TipTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void shipsTips()
    {
        // The shipped file holds at least 25 tips; the shown tip and the one after Next Tip both
        // come from it; the start-up check box is hidden; Escape closes the window and removes it
        // from the work area.
        Program p;
        auto* tip = qobject_cast<shell::TipOfTheDayWindow*>(p.find(TipOfTheDay::form));
        QVERIFY(tip);
        // The host stands at a fixed design position converted by ui::px.
        QCOMPARE(tip->parentWidget()->pos(), QPoint(ui::px(2700), ui::px(300)));
        QVERIFY(tip->tips().size() >= 25);
        QVERIFY(tip->tips().contains(text(get<QLabel>(tip, TipOfTheDay::tip))));
        QVERIFY(!get<QCheckBox>(tip, TipOfTheDay::showAtStartup)->isVisible());
        click(get<QPushButton>(tip, TipOfTheDay::nextTip));
        QVERIFY(tip->tips().contains(text(get<QLabel>(tip, TipOfTheDay::tip))));
        QTest::keyClick(tip, Qt::Key_Escape);
        settle();
        QVERIFY(!p.find(TipOfTheDay::form));
    }

    void tipsFiles_data()
    {
        // One tip per line: CR LF or a lone CR ends a line, an empty line in the middle is an
        // empty tip, a last line without its ending still counts, a final ending adds no empty
        // tip, and an empty file loads with no tips.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("tips");
        QTest::newRow("one line") << QByteArray("Only tip\r\n") << QStringList({"Only tip"});
        QTest::newRow("no last line end") << QByteArray("One\r\nTwo") << QStringList({"One", "Two"});
        QTest::newRow("empty line is a tip") << QByteArray("One\r\n\r\nThree\r\n")
                                             << QStringList({"One", "", "Three"});
        QTest::newRow("CR alone") << QByteArray("One\rTwo\r") << QStringList({"One", "Two"});
        QTest::newRow("empty file") << QByteArray() << QStringList();
    }
    void tipsFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, tips);
        QTemporaryDir dir;
        QFile f(dir.filePath("TIPOFDAY.TXT"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // The window is built on its own, outside any Program, to load the test's file.
        shell::TipOfTheDayWindow tip;
        QVERIFY(tip.loadTips(f.fileName()));
        QCOMPARE(tip.tips(), tips);
        auto* label = get<QLabel>(&tip, TipOfTheDay::tip);
        // With a single tip, a random choice must show that same tip again.
        if (tips.size() == 1) {
            QCOMPARE(label->text(), tips.first());
            tip.showRandomTip();
            QCOMPARE(label->text(), tips.first());
        }
        // With no tips the label stays empty.
        if (tips.isEmpty())
            QCOMPARE(label->text(), QString());
    }

    void missingFile()
    {
        // Loading fails for an empty name and for a path that does not exist.
        shell::TipOfTheDayWindow tip;
        QVERIFY(!tip.loadTips(QString()));
        QVERIFY(!tip.loadTips("/no/such/TIPOFDAY.TXT"));
        // The message is compared exactly, including its CR LF pairs and the trailing space.
        QCOMPARE(shell::TipOfTheDayWindow::missingFileMessage(),
                 QString("That the TIPOFDAY.TXT file was not found? \r\n\r\nCreate a text file named "
                         "TIPOFDAY.TXT using NotePad with 1 tip per line. Then place it in the same "
                         "directory as the application. "));
        auto* label = get<QLabel>(&tip, TipOfTheDay::tip);
        label->setText(shell::TipOfTheDayWindow::missingFileMessage());
        // With no tips loaded, showRandomTip leaves whatever text the label holds.
        tip.showRandomTip(); // no tips: nothing changes
        QCOMPARE(label->text(), shell::TipOfTheDayWindow::missingFileMessage());
    }
};

// Each class is registered with the harness's test main, and its cases run in declaration order.
NUMBRELLA_TEST(MainWindowTest)
NUMBRELLA_TEST(SideBarTest)
NUMBRELLA_TEST(SideBarEntryTest)
NUMBRELLA_TEST(KnowledgeAndHelpTest)
NUMBRELLA_TEST(TipTest)
#include "shell_test.moc"
