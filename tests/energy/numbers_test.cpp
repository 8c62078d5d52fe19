/*
 * Runs the same checks across the five energy forms, each opened by its form name, so that number
 * reading, notices, overflow failures and result clearing behave alike everywhere. Each row lists
 * entries built by the harness helpers typed or pasted; fillShown enters them and confirms what
 * each box shows. Find is then clicked through the shared EnergyWindow::find name. LocaleScope
 * switches the locale for one row, so one form is exercised with both en_US and de_DE separators.
 */
#include "support/harness.h"
#include "energy/forms.h"
#include "support/testmain.h"

#include "common/ui.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>

using namespace testsupport;

namespace {

// Fills the entries (harness fill: typed(box, text) or pasted(box, text)); whether every
// box then shows what was entered.
bool fillShown(QWidget* w, const QStringList& entries)
{
    // The entries are entered in list order, so a later entry for the same box overwrites an
    // earlier one.
    fill(w, entries);
    for (const QString& entry : entries) {
        // Each entry is a box name, then '=' or '<', then the text; the name is everything before
        // the first such character.
        const qsizetype at = entry.indexOf(QRegularExpression(QStringLiteral("[=<]")));
        // Any box whose text differs from what was entered, for instance because it refused or
        // altered the input, makes the whole fill fail.
        if (get<QLineEdit>(w, entry.left(at))->text() != entry.mid(at + 1))
            return false;
    }
    return true;
}

const QStringList Worked{typed(ElectricBill::currentDigits[0], "1"),  typed(ElectricBill::currentDigits[1], "2"),
                         typed(ElectricBill::currentDigits[2], "3"),  typed(ElectricBill::currentDigits[3], "4"),
                         typed(ElectricBill::currentDigits[4], "5"),  typed(ElectricBill::previousDigits[0], "1"),
                         typed(ElectricBill::previousDigits[1], "1"), typed(ElectricBill::previousDigits[2], "9"),
                         typed(ElectricBill::previousDigits[3], "8"), typed(ElectricBill::previousDigits[4], "7")};

} // namespace

// What the five number windows share: boxes typed or pasted into, one computing button, results.
class EnergyNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // A number is read as the user's locale writes it: grouped, with its decimal separator, or
    // pasted as a currency amount copied from another window.
    void numbersReadAsWritten_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        // "1,000" in the units dial is 1000 units, × 0.1 = $100.00.
        QTest::newRow("meter, grouped dial")
            << "en_US" << ElectricBill::form
            << QStringList{typed(ElectricBill::currentDigits[4], "1,000"), typed(ElectricBill::rate, "0.1")}
            << ElectricBill::cost << "$100.00";
        // The pasted currency text "$0.085" reads as 0.085, giving the same $30.43 as a typed
        // rate.
        QTest::newRow("meter, pasted rate")
            << "en_US" << ElectricBill::form << Worked + QStringList{pasted(ElectricBill::rate, "$0.085")}
            << ElectricBill::cost << "$30.43";
        // In de_DE the comma is the decimal point; the answer uses it too ("$30,43") but keeps the
        // "$" sign.
        QTest::newRow("meter, de_DE") << "de_DE" << ElectricBill::form
                                      << Worked + QStringList{typed(ElectricBill::rate, "0,085")} << ElectricBill::cost
                                      << "$30,43";
        // In de_DE "1.000" is grouped one thousand, the same $100 as the en_US row, written
        // "$100,00".
        QTest::newRow("meter, de_DE grouped")
            << "de_DE" << ElectricBill::form
            << QStringList{typed(ElectricBill::currentDigits[4], "1.000"), typed(ElectricBill::rate, "0,1")}
            << ElectricBill::cost << "$100,00";
        QTest::newRow("appliance, grouped wattage")
            << "en_US" << ApplianceCost::form
            << QStringList{typed(ApplianceCost::price, "900"), typed(ApplianceCost::wattage, "1,566"),
                           typed(ApplianceCost::energyCharge, "0.1"), typed(ApplianceCost::hoursPerMonth, "200")}
            << ApplianceCost::cost << "$36.32";
        // A price of $1,800.00 costs $5.00 more a month than 900 does: $41.32 against $36.32.
        QTest::newRow("appliance, pasted price")
            << "en_US" << ApplianceCost::form
            << QStringList{pasted(ApplianceCost::price, "$1,800.00"), typed(ApplianceCost::wattage, "1566"),
                           typed(ApplianceCost::energyCharge, "0.1"), typed(ApplianceCost::hoursPerMonth, "200")}
            << ApplianceCost::cost << "$41.32";
        // The pasted "1.800,00 €" reads as 1800 in de_DE, matching the pasted "$1,800.00" row
        // above.
        QTest::newRow("appliance, de_DE")
            << "de_DE" << ApplianceCost::form
            << QStringList{pasted(ApplianceCost::price, "1.800,00 €"), typed(ApplianceCost::wattage, "1566"),
                           typed(ApplianceCost::energyCharge, "0,1"), typed(ApplianceCost::hoursPerMonth, "200")}
            << ApplianceCost::cost << "$41,32";
        QTest::newRow("heat, grouped") << "en_US" << HeatSavings::form
                                       << QStringList{typed(HeatSavings::normalSetting, "70"),
                                                      typed(HeatSavings::lowerSetting, "65"),
                                                      typed(HeatSavings::outsideTemperature, "1,000")}
                                       << HeatSavings::saving << "257.0%";
        // A pasted "$30.00" reads as 30, so the result matches the typed 70, 65 and 30 row.
        QTest::newRow("heat, pasted") << "en_US" << HeatSavings::form
                                      << QStringList{typed(HeatSavings::normalSetting, "70"),
                                                     typed(HeatSavings::lowerSetting, "65"),
                                                     pasted(HeatSavings::outsideTemperature, "$30.00")}
                                      << HeatSavings::saving << "14.5%";
        QTest::newRow("heat, de_DE") << "de_DE" << HeatSavings::form
                                     << QStringList{typed(HeatSavings::normalSetting, "70,5"),
                                                    typed(HeatSavings::lowerSetting, "65"),
                                                    typed(HeatSavings::outsideTemperature, "30")}
                                     << HeatSavings::saving << "15,2%";
        // 1000 × 26.37 = $26,370.00, grouped in the result.
        QTest::newRow("heat cost, grouped")
            << "en_US" << HeatCost::form << QStringList{typed(HeatCost::electric, "1,000")} << HeatCost::electricCost
            << "$26,370.00";
        // Pasted "$2.10" reads as 2.1 and gives the same $2.79 as the typed price in the heat
        // test.
        QTest::newRow("heat cost, pasted")
            << "en_US" << HeatCost::form << QStringList{pasted(HeatCost::propane, "$2.10")} << HeatCost::propaneCost
            << "$2.79";
        QTest::newRow("heat cost, de_DE") << "de_DE" << HeatCost::form << QStringList{typed(HeatCost::electric, "0,1")}
                                          << HeatCost::electricCost << "$2,64";
        // 1000 × 1 = 1,000 sq ft gives 24,000, the same 24 per sq ft as 20 × 30 = 600 gives
        // 14,400.
        QTest::newRow("air, grouped") << "en_US" << AirConditioner::form
                                      << QStringList{typed(AirConditioner::width, "1,000"),
                                                     typed(AirConditioner::length, "1")}
                                      << AirConditioner::size << "24,000 b.t.u.";
        QTest::newRow("air, pasted") << "en_US" << AirConditioner::form
                                     << QStringList{pasted(AirConditioner::width, "$20.00"),
                                                    typed(AirConditioner::length, "30")}
                                     << AirConditioner::size << "14,400 b.t.u.";
        // 20 × 30,5 = 610 sq ft, × 24 = 14.640 with the de_DE group separator.
        QTest::newRow("air, de_DE") << "de_DE" << AirConditioner::form
                                    << QStringList{typed(AirConditioner::width, "20"),
                                                   typed(AirConditioner::length, "30,5")}
                                    << AirConditioner::size << "14.640 b.t.u.";
        // The fixed sizes are grouped as the locale groups: "6,000" would read as six there.
        QTest::newRow("air, de_DE small room")
            << "de_DE" << AirConditioner::form
            << QStringList{typed(AirConditioner::width, "10"), typed(AirConditioner::length, "10")}
            << AirConditioner::size << "6.000 b.t.u.";
        QTest::newRow("air, de_DE middle room")
            << "de_DE" << AirConditioner::form
            << QStringList{typed(AirConditioner::width, "20"), typed(AirConditioner::length, "25")}
            << AirConditioner::size << "12.000 b.t.u.";
    }
    void numbersReadAsWritten()
    {
        QFETCH(QString, locale);
        QFETCH(QString, form);
        QFETCH(QStringList, entries);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        // The scope is built before the Program, so the form opens with that locale in force until
        // the slot ends.
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        // A failed fill stops the row before Find, so a refused entry cannot show up as a wrong
        // answer.
        QVERIFY(fillShown(w, entries));
        click(get<QPushButton>(w, EnergyWindow::find));
        QCOMPARE(text(get<QLabel>(w, result)), shown);
    }

    // A grouped number far outside what its box plausibly holds (a rate, a temperature, a floor
    // size) is computed as read, and a notice on the box says how it was read.
    void implausibleReadingsAreTold_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("notice");
        // The notices group thousands with a narrow no-break space, whatever the locale's own
        // separator.
        const QString nnbsp(QChar(0x202F));
        // In de_DE "1.250" is grouped 1250, far beyond a plausible charge, so the box gets a
        // notice.
        QTest::newRow("appliance charge 1.250")
            << "de_DE" << ApplianceCost::form
            << QStringList{typed(ApplianceCost::price, "900"), typed(ApplianceCost::wattage, "1566"),
                           typed(ApplianceCost::energyCharge, "1.250"), typed(ApplianceCost::hoursPerMonth, "200")}
            << ApplianceCost::cost << ApplianceCost::energyCharge << "read as 1" + nnbsp + "250";
        // "0,125" reads as a plain decimal in de_DE: no notice is expected.
        QTest::newRow("appliance charge 0,125")
            << "de_DE" << ApplianceCost::form
            << QStringList{typed(ApplianceCost::price, "900"), typed(ApplianceCost::wattage, "1566"),
                           typed(ApplianceCost::energyCharge, "0,125"), typed(ApplianceCost::hoursPerMonth, "200")}
            << ApplianceCost::cost << ApplianceCost::energyCharge << "";
        QTest::newRow("meter rate 1.085")
            << "de_DE" << ElectricBill::form << Worked + QStringList{typed(ElectricBill::rate, "1.085")}
            << ElectricBill::cost << ElectricBill::rate << "read as 1" + nnbsp + "085";
        // The same rule in en_US: "1,085" is grouped 1085 and told the same way.
        QTest::newRow("meter rate 1,085 in English")
            << "en_US" << ElectricBill::form << Worked + QStringList{typed(ElectricBill::rate, "1,085")}
            << ElectricBill::cost << ElectricBill::rate << "read as 1" + nnbsp + "085";
        // The notice carries the box's unit, here " deg. F" after the number.
        QTest::newRow("heat setting 68.000")
            << "de_DE" << HeatSavings::form
            << QStringList{typed(HeatSavings::normalSetting, "68.000"), typed(HeatSavings::lowerSetting, "65"),
                           typed(HeatSavings::outsideTemperature, "30")}
            << HeatSavings::saving << HeatSavings::normalSetting << "read as 68" + nnbsp + "000 deg. F";
        QTest::newRow("air width 1.200") << "de_DE" << AirConditioner::form
                                         << QStringList{typed(AirConditioner::width, "1.200"),
                                                        typed(AirConditioner::length, "25")}
                                         << AirConditioner::size << AirConditioner::width
                                         << "read as 1" + nnbsp + "200 ft";
        // A plausible width gives an empty notice and no visible note.
        QTest::newRow("air width 20") << "de_DE" << AirConditioner::form
                                      << QStringList{typed(AirConditioner::width, "20"),
                                                     typed(AirConditioner::length, "25")}
                                      << AirConditioner::size << AirConditioner::width << "";
    }
    void implausibleReadingsAreTold()
    {
        QFETCH(QString, locale);
        QFETCH(QString, form);
        QFETCH(QStringList, entries);
        QFETCH(QString, result);
        QFETCH(QString, box);
        QFETCH(QString, notice);
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        QVERIFY(fillShown(w, entries));
        click(get<QPushButton>(w, EnergyWindow::find));
        // A notice does not stop the computation: the result label still gets text.
        QVERIFY(!text(get<QLabel>(w, result)).isEmpty());
        auto* edit = get<QLineEdit>(w, box);
        // The notice is read from a widget property named by ui::NoticeProperty.
        QCOMPARE(edit->property(ui::NoticeProperty).toString(), notice);
        // A notice is no fault: the fault text stays empty.
        QCOMPARE(fault(edit), QString());
        QLabel* note = ui::markNote(edit);
        // A missing or hidden note counts as empty, so rows with no notice expect no visible note.
        QCOMPARE(note && note->isVisible() ? note->text() : QString(), notice);
    }

    // A step beyond what the calculator handles ends Find: the answer of the inputs before does
    // not stand, and the box holding the outsized number says what is wrong.
    void failureClearsTheResultAndMarksTheBox_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("outsized");
        QTest::addColumn<QString>("atFault");
        // 358 × 1E307 goes past the double range, and the rate, the only outsized entry, takes the
        // mark.
        QTest::newRow("meter, rate") << ElectricBill::form << Worked + QStringList{typed(ElectricBill::rate, "0.085")}
                                     << ElectricBill::cost << "$30.43"
                                     << QStringList{typed(ElectricBill::rate, "1E307")} << ElectricBill::rate;
        // The units dial weighs 1, so the overflow comes from 1E308 × 10; the dial, not the rate,
        // is marked.
        QTest::newRow("meter, dial times the rate")
            << ElectricBill::form << Worked + QStringList{typed(ElectricBill::rate, "0.085")} << ElectricBill::cost
            << "$30.43" << QStringList{typed(ElectricBill::currentDigits[4], "1E308"), typed(ElectricBill::rate, "10")}
            << ElectricBill::currentDigits[4];
        // 1.5E308 − (−1.5E308) = 3E308 overflows the usage itself; the current dial is marked, not
        // the previous one.
        QTest::newRow("meter, usage") << ElectricBill::form << Worked + QStringList{typed(ElectricBill::rate, "0.085")}
                                      << ElectricBill::cost << "$30.43"
                                      << QStringList{typed(ElectricBill::currentDigits[4], "1.5E308"),
                                                     typed(ElectricBill::previousDigits[4], "-1.5E308")}
                                      << ElectricBill::currentDigits[4];
        QTest::newRow("appliance, energy charge")
            << ApplianceCost::form
            << QStringList{typed(ApplianceCost::price, "900"), typed(ApplianceCost::wattage, "1566"),
                           typed(ApplianceCost::energyCharge, "0.1"), typed(ApplianceCost::hoursPerMonth, "200")}
            << ApplianceCost::cost << "$36.32" << QStringList{typed(ApplianceCost::energyCharge, "1E306")}
            << ApplianceCost::energyCharge;
        // 1E308 watts over 10000 hours overflows; the wattage is marked, not the hours.
        QTest::newRow("appliance, wattage")
            << ApplianceCost::form
            << QStringList{typed(ApplianceCost::price, "900"), typed(ApplianceCost::wattage, "1566"),
                           typed(ApplianceCost::energyCharge, "0.1"), typed(ApplianceCost::hoursPerMonth, "200")}
            << ApplianceCost::cost << "$36.32"
            << QStringList{typed(ApplianceCost::wattage, "1E308"), typed(ApplianceCost::hoursPerMonth, "10000")}
            << ApplianceCost::wattage;
        // Price and wattage are both near the largest double; the row expects the price box alone
        // to be marked.
        QTest::newRow("appliance, the largest entry")
            << ApplianceCost::form
            << QStringList{typed(ApplianceCost::price, "900"), typed(ApplianceCost::wattage, "1566"),
                           typed(ApplianceCost::energyCharge, "0.1"), typed(ApplianceCost::hoursPerMonth, "200")}
            << ApplianceCost::cost << "$36.32"
            << QStringList{typed(ApplianceCost::price, "1.8E308"), typed(ApplianceCost::wattage, "1.79E308"),
                           typed(ApplianceCost::hoursPerMonth, "1000"), typed(ApplianceCost::energyCharge, "1")}
            << ApplianceCost::price;
        QTest::newRow("heat, normal setting")
            << HeatSavings::form
            << QStringList{typed(HeatSavings::normalSetting, "70"), typed(HeatSavings::lowerSetting, "65"),
                           typed(HeatSavings::outsideTemperature, "30")}
            << HeatSavings::saving << "14.5%" << QStringList{typed(HeatSavings::normalSetting, "1.7E308")}
            << HeatSavings::normalSetting;
        QTest::newRow("heat, lower setting")
            << HeatSavings::form
            << QStringList{typed(HeatSavings::normalSetting, "70"), typed(HeatSavings::lowerSetting, "65"),
                           typed(HeatSavings::outsideTemperature, "30")}
            << HeatSavings::saving << "14.5%" << QStringList{typed(HeatSavings::lowerSetting, "-1.7E308")}
            << HeatSavings::lowerSetting;
        // 1E300 × 1E8 = 1E308 sq ft, and the size at 24 per sq ft goes past the double range; the
        // width is marked.
        QTest::newRow("air, size of a huge floor")
            << AirConditioner::form
            << QStringList{typed(AirConditioner::width, "20"), typed(AirConditioner::length, "30")}
            << AirConditioner::size << "14,400 b.t.u."
            << QStringList{typed(AirConditioner::width, "1E300"), typed(AirConditioner::length, "1E8")}
            << AirConditioner::width;
    }
    void failureClearsTheResultAndMarksTheBox()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, entries);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        QFETCH(QStringList, outsized);
        QFETCH(QString, atFault);
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        QVERIFY(fillShown(w, entries));
        auto* find = get<QPushButton>(w, EnergyWindow::find);
        click(find);
        QCOMPARE(text(get<QLabel>(w, result)), shown);

        // Only the outsized boxes are retyped; the other boxes keep their earlier values.
        QVERIFY(fillShown(w, outsized));
        // Typing cleared the answer already; put it back as a program write would, so that it is
        // the failing Find that must take it away.
        get<QLabel>(w, result)->setText(shown);
        click(find);
        QCOMPARE(text(get<QLabel>(w, result)), QString());
        // Every line edit of the form is checked: only the box named atFault may carry the fault
        // text.
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            QCOMPARE(fault(w, box->objectName()),
                     box->objectName() == atFault ? QString("too big for this calculator") : QString());
        QCOMPARE(get<QLineEdit>(w, atFault)->toolTip(), QString("too big for this calculator"));
    }

    // Editing any input (typing, deleting, pasting) clears the answer at once; the other boxes keep
    // what the user gave.
    void editingAnInputClearsTheResults_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("results");
        // Each entry names a box, so every input of the form is edited in turn.
        QStringList meterBoxes = Worked + QStringList{typed(ElectricBill::rate, "0.085")};
        QTest::newRow("meter") << ElectricBill::form << meterBoxes << QStringList{ElectricBill::cost};
        QTest::newRow("appliance") << ApplianceCost::form
                                   << QStringList{typed(ApplianceCost::price, "900"),
                                                  typed(ApplianceCost::wattage, "1566"),
                                                  typed(ApplianceCost::energyCharge, "0.1"),
                                                  typed(ApplianceCost::hoursPerMonth, "200")}
                                   << QStringList{ApplianceCost::cost};
        QTest::newRow("heat") << HeatSavings::form
                              << QStringList{typed(HeatSavings::normalSetting, "70"),
                                             typed(HeatSavings::lowerSetting, "65"),
                                             typed(HeatSavings::outsideTemperature, "30")}
                              << QStringList{HeatSavings::saving};
        QTest::newRow("heat cost") << HeatCost::form
                                   << QStringList{typed(HeatCost::electric, "0.1"), typed(HeatCost::oil, "1.5"),
                                                  typed(HeatCost::propane, "2.1"), typed(HeatCost::naturalGas, "0.012")}
                                   << QStringList{HeatCost::electricCost, HeatCost::oilCost, HeatCost::propaneCost,
                                                  HeatCost::naturalGasCost};
        QTest::newRow("air") << AirConditioner::form
                             << QStringList{typed(AirConditioner::width, "20"), typed(AirConditioner::length, "30")}
                             << QStringList{AirConditioner::size};
    }
    void editingAnInputClearsTheResults()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, results);
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        QVERIFY(fillShown(w, entries));
        auto* find = get<QPushButton>(w, EnergyWindow::find);
        // Every entry here is typed, so the box name is the part before the first '='.
        for (const QString& entry : entries) {
            const QString name = entry.section(u'=', 0, 0);
            auto* box = get<QLineEdit>(w, name);
            // Each way of editing starts with Find, because the previous edit cleared the answers.
            for (const char* how : {"typing", "deleting", "pasting"}) {
                click(find);
                for (const QString& r : results)
                    QVERIFY2(!text(get<QLabel>(w, r)).isEmpty(), qPrintable(r));
                // The text is saved before the edit and typed back afterwards, so every round
                // computes from the same inputs.
                const QString before = box->text();
                box->setFocus();
                // The cursor goes to the end with no selection, so Backspace drops the last
                // character and "0" is appended, not replacing the text.
                box->end(false);
                // how is a plain C string; comparing through QLatin1String compares text, not
                // pointers.
                if (how == QLatin1String("deleting")) {
                    QTest::keyClick(box, Qt::Key_Backspace);
                } else if (how == QLatin1String("typing")) {
                    QTest::keyClicks(box, "0");
                } else {
                    paste(box, QStringLiteral("$1,000"));
                    // The box then holds exactly "$1,000", so the paste replaced the whole text
                    // rather than adding to it.
                    QCOMPARE(box->text(), QString("$1,000"));
                }
                for (const QString& r : results)
                    QVERIFY2(text(get<QLabel>(w, r)).isEmpty(), qPrintable(name + " " + how + " -> " + r));
                type(box, before);
            }
        }
        // The program writing into a box is no edit: Find's answer stands beside it.
        click(find);
        // setText on the first entry's box is a program write, unlike keystrokes or a paste, so
        // every result must keep its text.
        get<QLineEdit>(w, entries.first().section(u'=', 0, 0))->setText(QStringLiteral("5"));
        for (const QString& r : results)
            QVERIFY(!text(get<QLabel>(w, r)).isEmpty());
    }
};

NUMBRELLA_TEST(EnergyNumbersTest)
#include "numbers_test.moc"
