// The conversion windows whose options convert the entry at once, driven as a user would.
#include "support/harness.h"
#include "support/testmain.h"

#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

using namespace testsupport;

namespace {
// Types an entry (unless it is to stay empty), chooses an option and reads a result.
QString convertIn(QWidget* w, const QString& entry, const QString& option, const QString& result)
{
    if (!entry.isNull())
        type(get<QLineEdit>(w, "Text1"), entry);
    click(get<QRadioButton>(w, option));
    return text(get<QWidget>(w, result));
}

int checkedOptions(QWidget* w)
{
    int n = 0;
    for (QRadioButton* o : w->findChildren<QRadioButton*>())
        n += o->isChecked();
    return n;
}
} // namespace

class OptionWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void menu_opens_each_window_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("English to Metric") << "mnuEngMet" << "Form30" << "English to Metric Conversion";
        QTest::newRow("Metric to English") << "mnuMetEng" << "Form31" << "Metric to English Conversion";
        QTest::newRow("Square") << "mnuSquare" << "Form14" << "Squared Conversions";
        QTest::newRow("Cubic") << "mnuCubic" << "Form13" << "Cubic Conversions";
        QTest::newRow("Liquids") << "mnuJoanna" << "Liquid" << "Liquids";
        QTest::newRow("Computer") << "mnuComputer" << "CompFrm" << "Computer Conversions";
        QTest::newRow("Weight by Volume") << "mnuSteel" << "Form28" << "Find Weight of an Object by Volume";
        QTest::newRow("Volume by Weight") << "mnuVbyW" << "Form9" << "Find Volume of an Object by Weight";
        QTest::newRow("Fish") << "mnuFish" << "Form26" << "Fish Weight by Length";
        QTest::newRow("Expansion") << "MnuExpand" << "Form7" << "Expansion";
    }
    void menu_opens_each_window()
    {
        QFETCH(QString, action);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        Program p;
        QWidget* w = p.choose(action.toLatin1().constData());
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(checkedOptions(w), 0);
    }

    void converts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("entry"); // a null text leaves the box empty
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        const QString none;
        // English and metric
        QTest::newRow("empty F to C") << "Form30" << none << "Option15" << "Label3" << "-17.78";
        QTest::newRow("empty C to F") << "Form31" << none << "Option15" << "Label2" << "32.00";
        QTest::newRow("empty g to lb") << "Form31" << none << "Option13" << "Label2" << "0.0000";
        QTest::newRow("empty multiplies to 0") << "Form30" << none << "Option7" << "Label3" << "0";
        QTest::newRow("212 F") << "Form30" << "212" << "Option15" << "Label3" << "100.00";
        QTest::newRow("37 C") << "Form31" << "37" << "Option15" << "Label2" << "98.60";
        QTest::newRow("g to lb grouped") << "Form31" << "1000000" << "Option13" << "Label2" << "2,204.5855";
        QTest::newRow("kg to lb shortest") << "Form31" << "1000" << "Option14" << "Label2" << "2204.6";
        QTest::newRow("in to mm") << "Form30" << "2" << "Option1" << "Label3" << "50.8";
        QTest::newRow("qt to l") << "Form30" << "7" << "Option9" << "Label3" << "6.6241";
        QTest::newRow("grouped entry") << "Form30" << "1,000" << "Option1" << "Label3" << "25400";
        QTest::newRow("mile is 1609 m") << "Form30" << "2" << "Option5" << "Label3" << "3218";
        QTest::newRow("km to ft") << "Form31" << "2" << "Option5" << "Label2" << "6562";
        // Squared and cubic
        QTest::newRow("sq ft to in") << "Form14" << "2.5" << "Option1" << "Label3" << "360.000";
        QTest::newRow("sq in to ft") << "Form14" << "100" << "Option2" << "Label3" << "0.694";
        QTest::newRow("sq m to dm") << "Form14" << "3" << "Option8" << "Label3" << "300.000";
        QTest::newRow("sq empty") << "Form14" << none << "Option4" << "Label3" << "0.000";
        QTest::newRow("cu ft to in grouped") << "Form13" << "2" << "Option1" << "Label2" << "3,456.000";
        QTest::newRow("cu in to gal") << "Form13" << "231" << "Option9" << "Label2" << "0.999931";
        QTest::newRow("cu mm to cm") << "Form13" << "1" << "Option5" << "Label2" << "0.001";
        QTest::newRow("cu mm to cm rounds away") << "Form13" << "0.4" << "Option5" << "Label2" << "0.000";
        QTest::newRow("cu empty") << "Form13" << none << "Option3" << "Label2" << "0.000";
        QTest::newRow("cu empty to gal") << "Form13" << none << "Option9" << "Label2" << "0.000000";
        QTest::newRow("cu ft to gal") << "Form13" << "10" << "Option10" << "Label2" << "74.800";
        // Liquids
        QTest::newRow("pt to gal") << "Liquid" << "3" << "Option9" << "Label3" << "0.375";
        QTest::newRow("cup to qt") << "Liquid" << "1" << "Option3" << "Label3" << "0.25";
        QTest::newRow("gal to pt") << "Liquid" << "2.5" << "Option10" << "Label3" << "20";
        QTest::newRow("liquid empty") << "Liquid" << none << "Option4" << "Label3" << "0";
        // Computer
        QTest::newRow("bit to byte") << "CompFrm" << "1" << "Option1" << "Label4" << "0.125";
        QTest::newRow("bit to nibble") << "CompFrm" << "9" << "Option11" << "Label4" << "2.250";
        QTest::newRow("GB to KB") << "CompFrm" << "1" << "Option15" << "Label4" << "1048576";
        QTest::newRow("byte to MB small") << "CompFrm" << "1" << "Option14" << "Label4" << "0.000";
        QTest::newRow("byte to MB grouped") << "CompFrm" << "3000000000" << "Option14" << "Label4" << "2,861.023";
        QTest::newRow("KB to bit") << "CompFrm" << "2" << "Option9" << "Label4" << "16384";
        QTest::newRow("MB to byte exponent") << "CompFrm" << "1000000000000000" << "Option13" << "Label4"
                                             << "1.048576E+21";
        QTest::newRow("empty byte to bit") << "CompFrm" << none << "Option2" << "Label4" << "0";
        QTest::newRow("empty bit to byte") << "CompFrm" << none << "Option1" << "Label4" << "0.000";
        // Weight by volume: the option names do not follow the order on screen
        QTest::newRow("water 2 cu ft") << "Form28" << "2" << "Option2" << "Label3" << "124.800";
        QTest::newRow("iron") << "Form28" << "10" << "Option6" << "Label3" << "4,900.000";
        QTest::newRow("oak") << "Form28" << "1" << "Option11" << "Label3" << "51.000";
        QTest::newRow("weight empty") << "Form28" << none << "Option1" << "Label3" << "0.000";
    }
    void converts()
    {
        QFETCH(QString, form);
        QFETCH(QString, entry);
        QFETCH(QString, option);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        QCOMPARE(convertIn(w, entry, option, result), expected);
    }

    // The cubic inches come from the cubic feet as shown, rounded to four decimals.
    void volume_by_weight_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("feet");
        QTest::addColumn<QString>("inches");
        QTest::newRow("water") << "100" << "Option5" << "1.6026" << "2769.2928";
        QTest::newRow("air") << "10" << "Option8" << "123.9157" << "214126.3296";
        QTest::newRow("steel") << "1000" << "Option2" << "2.0534" << "3548.2752";
        QTest::newRow("grouped feet read back") << "1000000" << "Option5" << "16,025.6410" << "27692307.648";
        QTest::newRow("empty") << QString() << "Option1" << "0.0000" << "0";
    }
    void volume_by_weight()
    {
        QFETCH(QString, entry);
        QFETCH(QString, option);
        QFETCH(QString, feet);
        QFETCH(QString, inches);
        Program p;
        QWidget* w = p.choose("mnuVbyW");
        QVERIFY(w);
        QCOMPARE(convertIn(w, entry, option, "Label4"), feet);
        QCOMPARE(text(get<QLabel>(w, "Label5")), inches);
    }

    // The cubic feet are read back in the user's number format, grouping and decimal comma included.
    void volume_by_weight_reads_back_in_locale()
    {
        LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
        Program p;
        QWidget* w = p.open("Form9");
        QCOMPARE(convertIn(w, "1000000", "Option5", "Label4"), QString("16.025,6410"));
        QCOMPARE(text(get<QLabel>(w, "Label5")), QString("27692307,648"));
    }

    // Each window's Clear button empties the entry and the results and unchecks the options;
    // choosing an option afterwards converts 0.
    void clear_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("afterClear");
        QTest::newRow("Form30") << "Form30" << "Command2" << "Option15" << QStringList{"Label3"} << "-17.78";
        QTest::newRow("Form31") << "Form31" << "Command2" << "Option15" << QStringList{"Label2"} << "32.00";
        QTest::newRow("Form14") << "Form14" << "Command1" << "Option1" << QStringList{"Label3"} << "0.000";
        QTest::newRow("Form13") << "Form13" << "Command2" << "Option9" << QStringList{"Label2"} << "0.000000";
        QTest::newRow("Liquid") << "Liquid" << "Command1" << "Option2" << QStringList{"Label3"} << "0";
        QTest::newRow("CompFrm") << "CompFrm" << "Command2" << "Option1" << QStringList{"Label4"} << "0.000";
        QTest::newRow("Form28") << "Form28" << "Command2" << "Option5" << QStringList{"Label3"} << "0.000";
        QTest::newRow("Form9") << "Form9" << "Command2" << "Option3" << QStringList{"Label4", "Label5"}
                               << "0.0000";
    }
    void clear()
    {
        QFETCH(QString, form);
        QFETCH(QString, clear);
        QFETCH(QString, option);
        QFETCH(QStringList, results);
        QFETCH(QString, afterClear);
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        QVERIFY(!convertIn(w, "12", option, results.first()).isEmpty());
        QCOMPARE(checkedOptions(w), 1);

        click(get<QPushButton>(w, clear));
        QCOMPARE(text(get<QLineEdit>(w, "Text1")), QString());
        for (const QString& r : results)
            QCOMPARE(text(get<QLabel>(w, r)), QString());
        QCOMPARE(checkedOptions(w), 0);
        QCOMPARE(p.find(form), w); // Clear keeps the window open
        // With no option chosen, typing converts nothing.
        type(get<QLineEdit>(w, "Text1"), "12");
        for (const QString& r : results)
            QCOMPARE(text(get<QLabel>(w, r)), QString());

        type(get<QLineEdit>(w, "Text1"), QString());
        QCOMPARE(convertIn(w, QString(), option, results.first()), afterClear);
    }

    // With an option chosen, every edit of the entry converts again: the results are always
    // those of the number shown.
    void converts_as_the_entry_changes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("ofFive");
        QTest::addColumn<QStringList>("ofTen");
        QTest::newRow("miles to km") << "Form30" << "Option6" << QStringList{"Label3"} << QStringList{"8.045"}
                                     << QStringList{"16.09"};
        QTest::newRow("km to miles") << "Form31" << "Option6" << QStringList{"Label2"} << QStringList{"3.107"}
                                     << QStringList{"6.214"};
        QTest::newRow("sq ft to in") << "Form14" << "Option1" << QStringList{"Label3"} << QStringList{"720.000"}
                                     << QStringList{"1,440.000"};
        QTest::newRow("cu ft to gal") << "Form13" << "Option10" << QStringList{"Label2"} << QStringList{"37.400"}
                                      << QStringList{"74.800"};
        QTest::newRow("gal to pt") << "Liquid" << "Option10" << QStringList{"Label3"} << QStringList{"40"}
                                   << QStringList{"80"};
        QTest::newRow("byte to bit") << "CompFrm" << "Option2" << QStringList{"Label4"} << QStringList{"40"}
                                     << QStringList{"80"};
        QTest::newRow("water by volume") << "Form28" << "Option2" << QStringList{"Label3"}
                                         << QStringList{"312.000"} << QStringList{"624.000"};
        QTest::newRow("water by weight") << "Form9" << "Option5" << QStringList{"Label4", "Label5"}
                                         << QStringList{"0.0801", "138.4128"} << QStringList{"0.1603", "276.9984"};
    }
    void converts_as_the_entry_changes()
    {
        QFETCH(QString, form);
        QFETCH(QString, option);
        QFETCH(QStringList, results);
        QFETCH(QStringList, ofFive);
        QFETCH(QStringList, ofTen);
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        auto shown = [&] {
            QStringList out;
            for (const QString& r : results)
                out << text(get<QLabel>(w, r));
            return out;
        };
        convertIn(w, "5", option, results.first());
        QCOMPARE(shown(), ofFive);
        type(get<QLineEdit>(w, "Text1"), "10");
        QCOMPARE(shown(), ofTen);
        paste(get<QLineEdit>(w, "Text1"), "5");
        QCOMPARE(shown(), ofFive);
        QCOMPARE(checkedOptions(w), 1);
    }

    // Another option of the same column takes over the choice, and the edits convert with it.
    void another_option_takes_over()
    {
        Program p;
        QWidget* w = p.choose("mnuEngMet");
        QCOMPARE(convertIn(w, "5", "Option1", "Label3"), QString("127"));
        QCOMPARE(convertIn(w, QString(), "Option2", "Label3"), QString("12.7"));
        QVERIFY(!get<QRadioButton>(w, "Option1")->isChecked());
        QCOMPARE(checkedOptions(w), 1);
        type(get<QLineEdit>(w, "Text1"), "2");
        QCOMPARE(text(get<QLabel>(w, "Label3")), QString("5.08"));
        // Deleting the entry converts the empty entry, which reads as 0.
        type(get<QLineEdit>(w, "Text1"), QString());
        QCOMPARE(text(get<QLabel>(w, "Label3")), QString("0"));
    }

    // The entry is read the way the user writes numbers: grouping, currency copied from another
    // window, the locale's decimal separator. A typed entry is converted by a click on the
    // option; a pasted one is converted as it is pasted, the option already chosen.
    void reads_numbers_as_the_user_writes_them_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        const QString euros = QStringLiteral("1.580,17\u00A0\u20AC");
        QTest::newRow("grouped gallons") << "en_US" << "Form30" << "1,000" << false << "Option10" << "Label3"
                                         << "3785.3";
        QTest::newRow("grouped kilograms") << "en_US" << "Form31" << "1,000" << true << "Option14" << "Label2"
                                           << "2204.6";
        QTest::newRow("pasted dollars") << "en_US" << "Liquid" << "$1,580.17" << true << "Option8" << "Label3"
                                        << "6320.68";
        QTest::newRow("grouped kilobytes") << "en_US" << "CompFrm" << "1,024" << false << "Option4" << "Label4"
                                           << "1048576";
        QTest::newRow("pasted result") << "en_US" << "Form13" << "1,728.000" << true << "Option2" << "Label2"
                                       << "1.000";
        QTest::newRow("grouped cubic feet") << "en_US" << "Form28" << "1,000" << false << "Option2" << "Label3"
                                            << "62,400.000";
        QTest::newRow("pasted pounds") << "en_US" << "Form9" << "$1,580.17" << true << "Option5" << "Label4"
                                       << "25.3232";
        QTest::newRow("cubic millimetres beyond 2^53") << "en_US" << "Form13" << "123456789012345" << false
                                                       << "Option6" << "Label2" << "123,456,789,012,345,000.000";
        QTest::newRow("de gallons") << "de_DE" << "Form30" << "2,5" << false << "Option10" << "Label3"
                                    << "9,46325";
        QTest::newRow("de 0.375 feet: no grouping") << "de_DE" << "Form30" << "0.375" << false << "Option3"
                                                    << "Label3" << "0,1143";
        QTest::newRow("de pasted gallons") << "de_DE" << "Liquid" << "2,5" << true << "Option10" << "Label3"
                                           << "20";
        QTest::newRow("de point decimal") << "de_DE" << "Form14" << "12.5" << false << "Option1" << "Label3"
                                          << "1.800,000";
        QTest::newRow("de grouped") << "de_DE" << "Form28" << "1.000,5" << false << "Option2" << "Label3"
                                    << "62.431,200";
        QTest::newRow("de pasted euros") << "de_DE" << "Form9" << euros << true << "Option5" << "Label4"
                                         << "25,3232";
    }
    void reads_numbers_as_the_user_writes_them()
    {
        QFETCH(QString, locale);
        QFETCH(QString, form);
        QFETCH(QString, entry);
        QFETCH(bool, pasted);
        QFETCH(QString, option);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        if (pasted) {
            click(get<QRadioButton>(w, option));
            paste(get<QLineEdit>(w, "Text1"), entry);
        } else {
            type(get<QLineEdit>(w, "Text1"), entry);
            click(get<QRadioButton>(w, option));
        }
        QCOMPARE(text(get<QLabel>(w, result)), expected);
    }

    // An entry so large that the result overflows clears the results, never "inf" nor the
    // answer of the entry before, and marks the entry until it is edited.
    void overflow_clears_and_marks_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("entry");
        QTest::newRow("miles to meters") << "Form30" << "Option5" << QStringList{"Label3"} << "1E308";
        QTest::newRow("negative miles") << "Form30" << "Option5" << QStringList{"Label3"} << "-1E308";
        QTest::newRow("cubic meter to decimeter") << "Form13" << "Option8" << QStringList{"Label2"} << "1E308";
        QTest::newRow("gallon to pint") << "Liquid" << "Option10" << QStringList{"Label3"} << "1E308";
        QTest::newRow("gigabyte to kilobyte") << "CompFrm" << "Option15" << QStringList{"Label4"} << "1E308";
        QTest::newRow("lead by volume") << "Form28" << "Option8" << QStringList{"Label3"} << "-1E308";
        // Air is light: 1E308 pounds is more cubic feet than a number can hold.
        QTest::newRow("air by weight") << "Form9" << "Option8" << QStringList{"Label4", "Label5"} << "1E308";
    }
    void overflow_clears_and_marks()
    {
        QFETCH(QString, form);
        QFETCH(QString, option);
        QFETCH(QStringList, results);
        QFETCH(QString, entry);
        Program p;
        QWidget* w = p.open(form);
        auto* box = get<QLineEdit>(w, "Text1");
        const QString before = convertIn(w, "1", option, results.first());
        QVERIFY(!before.isEmpty());

        type(box, entry); // the option chosen converts as the user types
        for (const QString& r : results)
            QCOMPARE(text(get<QLabel>(w, r)), QString());
        QCOMPARE(fault(box), QString("too big for this calculator"));
        QCOMPARE(box->toolTip(), QString("too big for this calculator"));

        click(get<QRadioButton>(w, option)); // a click fails the same way
        for (const QString& r : results)
            QCOMPARE(text(get<QLabel>(w, r)), QString());
        QCOMPARE(fault(box), QString("too big for this calculator"));

        type(box, "1");
        QCOMPARE(text(get<QLabel>(w, results.first())), before);
        QCOMPARE(fault(box), QString());
        QCOMPARE(box->toolTip(), QString());
    }

    // Water is heavy enough for the cubic feet of 1E307 pounds (written to 15 digits, then
    // zeros), but not for the cubic inches: the cubic feet written belong to the entry and stay,
    // the cubic inches of 1 pound go.
    void volume_by_weight_keeps_the_feet_written()
    {
        Program p;
        QWidget* w = p.open("Form9");
        QCOMPARE(convertIn(w, "1", "Option5", "Label4"), QString("0.0160"));
        QCOMPARE(text(get<QLabel>(w, "Label5")), QString("27.648"));
        type(get<QLineEdit>(w, "Text1"), "1E307");
        QVERIFY(text(get<QLabel>(w, "Label4")).startsWith("160,256,410,256,410,000,"));
        QCOMPARE(text(get<QLabel>(w, "Label5")), QString());
        QCOMPARE(fault(get<QLineEdit>(w, "Text1")), QString("too big for this calculator"));
    }

    void close_and_reopen_starts_empty()
    {
        Program p;
        QWidget* w = p.open("CompFrm");
        convertIn(w, "7", "Option2", "Label4");
        click(get<QPushButton>(w, "Command1"));
        QVERIFY(!p.find("CompFrm"));
        w = p.open("CompFrm");
        QCOMPARE(text(get<QLineEdit>(w, "Text1")), QString());
        QCOMPARE(text(get<QLabel>(w, "Label4")), QString());
        QCOMPARE(checkedOptions(w), 0);
    }
};
NUMBRELLA_TEST(OptionWindowsTest)
#include "option_windows_test.moc"
