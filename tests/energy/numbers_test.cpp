#include "support/harness.h"
#include "support/testmain.h"

#include "common/ui.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>

using namespace testsupport;

namespace {

// Fills the entries (harness fill: "Text3=0.1" typed, "Text1<$1,800.00" pasted); whether every
// box then shows what was entered.
bool fillShown(QWidget* w, const QStringList& entries)
{
    fill(w, entries);
    for (const QString& entry : entries) {
        const qsizetype at = entry.indexOf(QRegularExpression(QStringLiteral("[=<]")));
        if (get<QLineEdit>(w, entry.left(at))->text() != entry.mid(at + 1))
            return false;
    }
    return true;
}

const QStringList Worked{"Text1=1", "Text2=2", "Text3=3", "Text4=4", "Text5=5",
                         "Text6=1", "Text7=1", "Text8=9", "Text9=8", "Text10=7"};

} // namespace

// What the five number windows share: boxes typed or pasted into, one computing button, results.
class EnergyNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // A number is read as the user's locale writes it: grouped, with its decimal separator, or
    // pasted as a currency amount copied from another window.
    void numbers_read_as_written_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        QTest::newRow("meter, grouped dial") << "en_US" << "Meter" << QStringList{"Text5=1,000", "Text11=0.1"}
                                             << "Label4" << "$100.00";
        QTest::newRow("meter, pasted rate") << "en_US" << "Meter" << Worked + QStringList{"Text11<$0.085"}
                                            << "Label4" << "$30.43";
        QTest::newRow("meter, de_DE") << "de_DE" << "Meter" << Worked + QStringList{"Text11=0,085"}
                                      << "Label4" << "$30,43";
        QTest::newRow("meter, de_DE grouped") << "de_DE" << "Meter" << QStringList{"Text5=1.000", "Text11=0,1"}
                                              << "Label4" << "$100,00";
        QTest::newRow("appliance, grouped wattage")
            << "en_US" << "Form12" << QStringList{"Text1=900", "Text2=1,566", "Text3=0.1", "Text4=200"}
            << "Label1" << "$36.32";
        QTest::newRow("appliance, pasted price")
            << "en_US" << "Form12" << QStringList{"Text1<$1,800.00", "Text2=1566", "Text3=0.1", "Text4=200"}
            << "Label1" << "$41.32";
        QTest::newRow("appliance, de_DE")
            << "de_DE" << "Form12" << QStringList{"Text1<1.800,00 €", "Text2=1566", "Text3=0,1", "Text4=200"}
            << "Label1" << "$41,32";
        QTest::newRow("heat, grouped") << "en_US" << "heat" << QStringList{"Text1=70", "Text2=65", "Text3=1,000"}
                                       << "Label7" << "257.0%";
        QTest::newRow("heat, pasted") << "en_US" << "heat" << QStringList{"Text1=70", "Text2=65", "Text3<$30.00"}
                                      << "Label7" << "14.5%";
        QTest::newRow("heat, de_DE") << "de_DE" << "heat" << QStringList{"Text1=70,5", "Text2=65", "Text3=30"}
                                     << "Label7" << "15,2%";
        QTest::newRow("heat cost, grouped") << "en_US" << "HeatCost" << QStringList{"Text1=1,000"}
                                            << "Label12" << "$26,370.00";
        QTest::newRow("heat cost, pasted") << "en_US" << "HeatCost" << QStringList{"Text3<$2.10"}
                                           << "Label14" << "$2.79";
        QTest::newRow("heat cost, de_DE") << "de_DE" << "HeatCost" << QStringList{"Text1=0,1"}
                                          << "Label12" << "$2,64";
        QTest::newRow("air, grouped") << "en_US" << "air" << QStringList{"Text1=1,000", "Text2=1"}
                                      << "Label5" << "24,000 b.t.u.";
        QTest::newRow("air, pasted") << "en_US" << "air" << QStringList{"Text1<$20.00", "Text2=30"}
                                     << "Label5" << "14,400 b.t.u.";
        QTest::newRow("air, de_DE") << "de_DE" << "air" << QStringList{"Text1=20", "Text2=30,5"}
                                    << "Label5" << "14.640 b.t.u.";
        // The fixed sizes are grouped as the locale groups: "6,000" would read as six there.
        QTest::newRow("air, de_DE small room") << "de_DE" << "air" << QStringList{"Text1=10", "Text2=10"}
                                               << "Label5" << "6.000 b.t.u.";
        QTest::newRow("air, de_DE middle room") << "de_DE" << "air" << QStringList{"Text1=20", "Text2=25"}
                                                << "Label5" << "12.000 b.t.u.";
    }
    void numbers_read_as_written()
    {
        QFETCH(QString, locale);
        QFETCH(QString, form);
        QFETCH(QStringList, entries);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        QVERIFY(fillShown(w, entries));
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLabel>(w, result)), shown);
    }

    // A grouped number far outside what its box plausibly holds (a rate, a temperature, a floor
    // size) is computed as read, and a notice on the box says how it was read.
    void implausible_readings_are_told_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("notice");
        const QString nnbsp(QChar(0x202F));
        QTest::newRow("appliance charge 1.250") << "de_DE" << "Form12"
            << QStringList{"Text1=900", "Text2=1566", "Text3=1.250", "Text4=200"} << "Label1" << "Text3"
            << "read as 1" + nnbsp + "250";
        QTest::newRow("appliance charge 0,125") << "de_DE" << "Form12"
            << QStringList{"Text1=900", "Text2=1566", "Text3=0,125", "Text4=200"} << "Label1" << "Text3" << "";
        QTest::newRow("meter rate 1.085") << "de_DE" << "Meter" << Worked + QStringList{"Text11=1.085"} << "Label4"
                                          << "Text11" << "read as 1" + nnbsp + "085";
        QTest::newRow("meter rate 1,085 in English") << "en_US" << "Meter" << Worked + QStringList{"Text11=1,085"}
                                                     << "Label4" << "Text11" << "read as 1" + nnbsp + "085";
        QTest::newRow("heat setting 68.000") << "de_DE" << "heat" << QStringList{"Text1=68.000", "Text2=65", "Text3=30"}
                                             << "Label7" << "Text1" << "read as 68" + nnbsp + "000 deg. F";
        QTest::newRow("air width 1.200") << "de_DE" << "air" << QStringList{"Text1=1.200", "Text2=25"} << "Label5"
                                         << "Text1" << "read as 1" + nnbsp + "200 ft";
        QTest::newRow("air width 20") << "de_DE" << "air" << QStringList{"Text1=20", "Text2=25"} << "Label5"
                                      << "Text1" << "";
    }
    void implausible_readings_are_told()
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
        click(get<QPushButton>(w, "Command1"));
        QVERIFY(!text(get<QLabel>(w, result)).isEmpty());
        auto* edit = get<QLineEdit>(w, box);
        QCOMPARE(edit->property(ui::NoticeProperty).toString(), notice);
        QCOMPARE(fault(edit), QString());
        QLabel* note = ui::markNote(edit);
        QCOMPARE(note && note->isVisible() ? note->text() : QString(), notice);
    }

    // A step beyond what the calculator handles ends Find: the answer of the inputs before does
    // not stand, and the box holding the outsized number says what is wrong.
    void failure_clears_the_result_and_marks_the_box_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("outsized");
        QTest::addColumn<QString>("atFault");
        QTest::newRow("meter, rate") << "Meter" << Worked + QStringList{"Text11=0.085"} << "Label4" << "$30.43"
                                     << QStringList{"Text11=1E307"} << "Text11";
        QTest::newRow("meter, dial times the rate")
            << "Meter" << Worked + QStringList{"Text11=0.085"} << "Label4" << "$30.43"
            << QStringList{"Text5=1E308", "Text11=10"} << "Text5";
        QTest::newRow("meter, usage") << "Meter" << Worked + QStringList{"Text11=0.085"} << "Label4" << "$30.43"
                                      << QStringList{"Text5=1.5E308", "Text10=-1.5E308"} << "Text5";
        QTest::newRow("appliance, energy charge")
            << "Form12" << QStringList{"Text1=900", "Text2=1566", "Text3=0.1", "Text4=200"} << "Label1"
            << "$36.32" << QStringList{"Text3=1E306"} << "Text3";
        QTest::newRow("appliance, wattage")
            << "Form12" << QStringList{"Text1=900", "Text2=1566", "Text3=0.1", "Text4=200"} << "Label1"
            << "$36.32" << QStringList{"Text2=1E308", "Text4=10000"} << "Text2";
        QTest::newRow("appliance, the largest entry")
            << "Form12" << QStringList{"Text1=900", "Text2=1566", "Text3=0.1", "Text4=200"} << "Label1"
            << "$36.32" << QStringList{"Text1=1.8E308", "Text2=1.79E308", "Text4=1000", "Text3=1"} << "Text1";
        QTest::newRow("heat, normal setting") << "heat" << QStringList{"Text1=70", "Text2=65", "Text3=30"}
                                              << "Label7" << "14.5%" << QStringList{"Text1=1.7E308"} << "Text1";
        QTest::newRow("heat, lower setting") << "heat" << QStringList{"Text1=70", "Text2=65", "Text3=30"}
                                             << "Label7" << "14.5%" << QStringList{"Text2=-1.7E308"} << "Text2";
        QTest::newRow("air, size of a huge floor") << "air" << QStringList{"Text1=20", "Text2=30"} << "Label5"
                                                   << "14,400 b.t.u." << QStringList{"Text1=1E300", "Text2=1E8"}
                                                   << "Text1";
    }
    void failure_clears_the_result_and_marks_the_box()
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
        auto* find = get<QPushButton>(w, "Command1");
        click(find);
        QCOMPARE(text(get<QLabel>(w, result)), shown);

        QVERIFY(fillShown(w, outsized));
        // Typing cleared the answer already; put it back as a program write would, so that it is
        // the failing Find that must take it away.
        get<QLabel>(w, result)->setText(shown);
        click(find);
        QCOMPARE(text(get<QLabel>(w, result)), QString());
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            QCOMPARE(fault(w, box->objectName()),
                     box->objectName() == atFault ? QString("too big for this calculator") : QString());
        QCOMPARE(get<QLineEdit>(w, atFault)->toolTip(), QString("too big for this calculator"));
    }

    // Editing any input (typing, deleting, pasting) clears the answer at once; the other boxes keep
    // what the user gave.
    void editing_an_input_clears_the_results_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("results");
        QStringList meterBoxes = Worked + QStringList{"Text11=0.085"};
        QTest::newRow("meter") << "Meter" << meterBoxes << QStringList{"Label4"};
        QTest::newRow("appliance") << "Form12" << QStringList{"Text1=900", "Text2=1566", "Text3=0.1", "Text4=200"}
                                   << QStringList{"Label1"};
        QTest::newRow("heat") << "heat" << QStringList{"Text1=70", "Text2=65", "Text3=30"} << QStringList{"Label7"};
        QTest::newRow("heat cost") << "HeatCost" << QStringList{"Text1=0.1", "Text2=1.5", "Text3=2.1", "Text4=0.012"}
                                   << QStringList{"Label12", "Label13", "Label14", "Label15"};
        QTest::newRow("air") << "air" << QStringList{"Text1=20", "Text2=30"} << QStringList{"Label5"};
    }
    void editing_an_input_clears_the_results()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, results);
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        QVERIFY(fillShown(w, entries));
        auto* find = get<QPushButton>(w, "Command1");
        for (const QString& entry : entries) {
            const QString name = entry.section(u'=', 0, 0);
            auto* box = get<QLineEdit>(w, name);
            for (const char* how : {"typing", "deleting", "pasting"}) {
                click(find);
                for (const QString& r : results)
                    QVERIFY2(!text(get<QLabel>(w, r)).isEmpty(), qPrintable(r));
                const QString before = box->text();
                box->setFocus();
                box->end(false);
                if (how == QLatin1String("deleting")) {
                    QTest::keyClick(box, Qt::Key_Backspace);
                } else if (how == QLatin1String("typing")) {
                    QTest::keyClicks(box, "0");
                } else {
                    paste(box, QStringLiteral("$1,000"));
                    QCOMPARE(box->text(), QString("$1,000"));
                }
                for (const QString& r : results)
                    QVERIFY2(text(get<QLabel>(w, r)).isEmpty(), qPrintable(name + " " + how + " -> " + r));
                type(box, before);
            }
        }
        // The program writing into a box is no edit: Find's answer stands beside it.
        click(find);
        get<QLineEdit>(w, entries.first().section(u'=', 0, 0))->setText(QStringLiteral("5"));
        for (const QString& r : results)
            QVERIFY(!text(get<QLabel>(w, r)).isEmpty());
    }
};

NUMBRELLA_TEST(EnergyNumbersTest)
#include "numbers_test.moc"
