// The conversion windows whose options convert the entry at once, driven as a user would.
#include "support/harness.h"
#include "conversions/forms.h"
#include "energy/forms.h"
#include "shell/forms.h"
#include "support/testmain.h"

#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

using namespace testsupport;

namespace {
// Types an entry (unless it is to stay empty), chooses an option and reads a result.
QString convertIn(QWidget* w, const QString& entry, const QString& option, const QString& result)
{
    // A null QString skips typing and leaves whatever the box holds, while an empty but non-null
    // string would still be typed. Rows pass a default QString for the empty cases, and clear()
    // relies on this to click on the box it has just emptied.
    if (!entry.isNull())
        type(get<QLineEdit>(w, ConversionWindow::entry), entry);
    // The click converts, and the result is read straight after it with no wait, so every caller
    // expects the conversion to be written during the click.
    click(get<QRadioButton>(w, option));
    return text(get<QWidget>(w, result));
}

// Counts the checked radio buttons anywhere below w, since findChildren searches recursively by
// default; each bool adds 0 or 1. Tests use it to show that a window opens with none chosen, that
// a choice leaves exactly one, and that Clear leaves none.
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
    // QtTest calls init before each test function and before each of its data rows, so every row
    // starts just after clearSettings.
    void init() { clearSettings(); }

    void menuOpensEachWindow_data()
    {
        // Each row gives the menu item to trigger, the objectName the opened window must have and
        // the caption it must show.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("English to Metric")
            << EnglishToMetric::menuItem << EnglishToMetric::form << "English to Metric Conversion";
        QTest::newRow("Metric to English")
            << MetricToEnglish::menuItem << MetricToEnglish::form << "Metric to English Conversion";
        QTest::newRow("Square") << SquareMeasure::menuItem << SquareMeasure::form << "Squared Conversions";
        QTest::newRow("Cubic") << CubicMeasure::menuItem << CubicMeasure::form << "Cubic Conversions";
        QTest::newRow("Liquids") << Liquids::menuItem << Liquids::form << "Liquids";
        QTest::newRow("Computer") << ComputerUnits::menuItem << ComputerUnits::form << "Computer Conversions";
        QTest::newRow("Weight by Volume")
            << WeightByVolume::menuItem << WeightByVolume::form << "Find Weight of an Object by Volume";
        QTest::newRow("Volume by Weight")
            << VolumeByWeight::menuItem << VolumeByWeight::form << "Find Volume of an Object by Weight";
        QTest::newRow("Fish") << FishWeight::menuItem << FishWeight::form << "Fish Weight by Length";
        QTest::newRow("Expansion") << Expansion::menuItem << Expansion::form << "Expansion";
    }
    void menuOpensEachWindow()
    {
        QFETCH(QString, action);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        Program p;
        // choose takes a const char*. The QByteArray from toLatin1 lives until the end of the full
        // expression, so constData stays valid for the call.
        QWidget* w = p.choose(action.toLatin1().constData());
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), caption);
        // A window opened from the menu must start with no option chosen.
        QCOMPARE(checkedOptions(w), 0);
    }

    // Each row fixes one option's output exactly, its format included, so any change of rounding,
    // grouping or exponent form shows up here.
    void converts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("entry"); // a null text leaves the box empty
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // none is a null QString, which convertIn reads as "type nothing", so those rows convert a
        // box that was never touched.
        const QString none;
        // English and metric
        QTest::newRow("empty F to C") << EnglishToMetric::form << none << EnglishToMetric::fahrenheitToCelsius
                                      << EnglishToMetric::result << "-17.78";
        QTest::newRow("empty C to F") << MetricToEnglish::form << none << MetricToEnglish::celsiusToFahrenheit
                                      << MetricToEnglish::result << "32.00";
        QTest::newRow("empty g to lb") << MetricToEnglish::form << none << MetricToEnglish::gramsToPounds
                                       << MetricToEnglish::result << "0.0000";
        QTest::newRow("empty multiplies to 0")
            << EnglishToMetric::form << none << EnglishToMetric::fluidOuncesToMilliliters << EnglishToMetric::result
            << "0";
        // 212 °F gives (212 - 32) × 5 / 9 = 100, shown as 100.00; 37 °C gives 37 × 9 / 5 + 32 =
        // 98.6, shown as 98.60.
        QTest::newRow("212 F") << EnglishToMetric::form << "212" << EnglishToMetric::fahrenheitToCelsius
                               << EnglishToMetric::result << "100.00";
        QTest::newRow("37 C") << MetricToEnglish::form << "37" << MetricToEnglish::celsiusToFahrenheit
                              << MetricToEnglish::result << "98.60";
        // Both rows come to about 2204.6 pounds, yet grams to pounds shows four grouped decimals
        // (2,204.5855), while kilograms to pounds shows the shortest form without grouping
        // (2204.6).
        QTest::newRow("g to lb grouped") << MetricToEnglish::form << "1000000" << MetricToEnglish::gramsToPounds
                                         << MetricToEnglish::result << "2,204.5855";
        QTest::newRow("kg to lb shortest") << MetricToEnglish::form << "1000" << MetricToEnglish::kilogramsToPounds
                                           << MetricToEnglish::result << "2204.6";
        QTest::newRow("in to mm") << EnglishToMetric::form << "2" << EnglishToMetric::inchesToMillimeters
                                  << EnglishToMetric::result << "50.8";
        QTest::newRow("qt to l") << EnglishToMetric::form << "7" << EnglishToMetric::quartsToLiters
                                 << EnglishToMetric::result << "6.6241";
        // The entry 1,000 is read as 1000, giving 1000 × 25.4 = 25400 mm.
        QTest::newRow("grouped entry") << EnglishToMetric::form << "1,000" << EnglishToMetric::inchesToMillimeters
                                       << EnglishToMetric::result << "25400";
        // 2 miles giving 3218 fixes 1609 metres per mile; 2 km giving 6562 fixes 3281 feet per km.
        QTest::newRow("mile is 1609 m") << EnglishToMetric::form << "2" << EnglishToMetric::milesToMeters
                                        << EnglishToMetric::result << "3218";
        QTest::newRow("km to ft") << MetricToEnglish::form << "2" << MetricToEnglish::kilometersToFeet
                                  << MetricToEnglish::result << "6562";
        // Squared and cubic
        QTest::newRow("sq ft to in") << SquareMeasure::form << "2.5" << SquareMeasure::feetToInches
                                     << SquareMeasure::result << "360.000";
        // 100 square inches is 100 / 144 = 0.6944…, shown to three decimals as 0.694.
        QTest::newRow("sq in to ft") << SquareMeasure::form << "100" << SquareMeasure::inchesToFeet
                                     << SquareMeasure::result << "0.694";
        QTest::newRow("sq m to dm") << SquareMeasure::form << "3" << SquareMeasure::meterToDecimeter
                                    << SquareMeasure::result << "300.000";
        QTest::newRow("sq empty") << SquareMeasure::form << none << SquareMeasure::feetToYards << SquareMeasure::result
                                  << "0.000";
        // 2 cubic feet × 1728 = 3456, grouped as 3,456.000.
        QTest::newRow("cu ft to in grouped")
            << CubicMeasure::form << "2" << CubicMeasure::feetToInches << CubicMeasure::result << "3,456.000";
        // 231 cubic inches come to 0.999931 gallons, to six decimals, and the empty row for this
        // option shows 0.000000 to match.
        QTest::newRow("cu in to gal") << CubicMeasure::form << "231" << CubicMeasure::inchesToGallons
                                      << CubicMeasure::result << "0.999931";
        QTest::newRow("cu mm to cm") << CubicMeasure::form << "1" << CubicMeasure::millimeterToCentimeter
                                     << CubicMeasure::result << "0.001";
        // 0.4 cubic millimetres is 0.0004 cubic centimetres, which three decimals show as 0.000.
        QTest::newRow("cu mm to cm rounds away")
            << CubicMeasure::form << "0.4" << CubicMeasure::millimeterToCentimeter << CubicMeasure::result << "0.000";
        QTest::newRow("cu empty") << CubicMeasure::form << none << CubicMeasure::yardsToFeet << CubicMeasure::result
                                  << "0.000";
        QTest::newRow("cu empty to gal") << CubicMeasure::form << none << CubicMeasure::inchesToGallons
                                         << CubicMeasure::result << "0.000000";
        // 10 cubic feet giving 74.800 fixes 7.48 gallons per cubic foot.
        QTest::newRow("cu ft to gal") << CubicMeasure::form << "10" << CubicMeasure::feetToGallons
                                      << CubicMeasure::result << "74.800";
        // Liquids
        QTest::newRow("pt to gal") << Liquids::form << "3" << Liquids::pintToGallon << Liquids::result << "0.375";
        // 1 cup is 0.25 quart and 2.5 gallons are 20 pints, and an empty entry gives a plain 0.
        QTest::newRow("cup to qt") << Liquids::form << "1" << Liquids::cupToQuart << Liquids::result << "0.25";
        QTest::newRow("gal to pt") << Liquids::form << "2.5" << Liquids::gallonToPint << Liquids::result << "20";
        QTest::newRow("liquid empty") << Liquids::form << none << Liquids::quartToCup << Liquids::result << "0";
        // Computer
        QTest::newRow("bit to byte") << ComputerUnits::form << "1" << ComputerUnits::bitToByte << ComputerUnits::result
                                     << "0.125";
        // 9 bits are 9 / 4 = 2.25 nibbles, shown as 2.250.
        QTest::newRow("bit to nibble") << ComputerUnits::form << "9" << ComputerUnits::bitToNibble
                                       << ComputerUnits::result << "2.250";
        QTest::newRow("GB to KB") << ComputerUnits::form << "1" << ComputerUnits::gigabyteToKilobyte
                                  << ComputerUnits::result << "1048576";
        QTest::newRow("byte to MB small")
            << ComputerUnits::form << "1" << ComputerUnits::byteToMegabyte << ComputerUnits::result << "0.000";
        // 3,000,000,000 bytes / 1048576 = 2861.0229…, shown grouped to three decimals.
        QTest::newRow("byte to MB grouped") << ComputerUnits::form << "3000000000" << ComputerUnits::byteToMegabyte
                                            << ComputerUnits::result << "2,861.023";
        QTest::newRow("KB to bit") << ComputerUnits::form << "2" << ComputerUnits::kilobyteToBit
                                   << ComputerUnits::result << "16384";
        // 10^15 megabytes × 1048576 = 1.048576 × 10^21 bytes, which this row expects in exponent
        // form rather than as grouped digits.
        QTest::newRow("MB to byte exponent")
            << ComputerUnits::form << "1000000000000000" << ComputerUnits::megabyteToByte << ComputerUnits::result
            << "1.048576E+21";
        // The empty rows fix each option's own zero: 0 for byte to bit, but 0.000 for bit to byte.
        QTest::newRow("empty byte to bit")
            << ComputerUnits::form << none << ComputerUnits::byteToBit << ComputerUnits::result << "0";
        QTest::newRow("empty bit to byte")
            << ComputerUnits::form << none << ComputerUnits::bitToByte << ComputerUnits::result << "0.000";
        // Weight by volume: the option names do not follow the order on screen
        QTest::newRow("water 2 cu ft") << WeightByVolume::form << "2" << WeightByVolume::water << WeightByVolume::pounds
                                       << "124.800";
        // 2 cubic feet of water weighing 124.800 and 10 of iron weighing 4,900.000 fix 62.4 and
        // 490 pounds per cubic foot.
        QTest::newRow("iron") << WeightByVolume::form << "10" << WeightByVolume::iron << WeightByVolume::pounds
                              << "4,900.000";
        QTest::newRow("oak") << WeightByVolume::form << "1" << WeightByVolume::oak << WeightByVolume::pounds
                             << "51.000";
        QTest::newRow("weight empty") << WeightByVolume::form << none << WeightByVolume::steel << WeightByVolume::pounds
                                      << "0.000";
    }
    void converts()
    {
        QFETCH(QString, form);
        QFETCH(QString, entry);
        QFETCH(QString, option);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        Program p;
        // Opens the window by objectName rather than through the menu.
        QWidget* w = p.open(form);
        QVERIFY(w);
        QCOMPARE(convertIn(w, entry, option, result), expected);
    }

    // The cubic inches come from the cubic feet as shown, rounded to four decimals.
    void volumeByWeight_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("feet");
        QTest::addColumn<QString>("inches");
        // 100 lb / 62.4 = 1.60256…, shown as 1.6026. The inches come from the shown value, 1.6026
        // × 1728 = 2769.2928.
        QTest::newRow("water") << "100" << VolumeByWeight::water << "1.6026"
                               << "2769.2928";
        QTest::newRow("air") << "10" << VolumeByWeight::air << "123.9157"
                             << "214126.3296";
        QTest::newRow("steel") << "1000" << VolumeByWeight::steel << "2.0534"
                               << "3548.2752";
        // The feet shown grouped as 16,025.6410 are read back as 16025.641, giving 27692307.648
        // cubic inches, which are written without grouping.
        QTest::newRow("grouped feet read back") << "1000000" << VolumeByWeight::water << "16,025.6410"
                                                << "27692307.648";
        // An empty entry shows four decimals of feet but a plain 0 for the inches.
        QTest::newRow("empty") << QString() << VolumeByWeight::iron << "0.0000"
                               << "0";
    }
    void volumeByWeight()
    {
        QFETCH(QString, entry);
        QFETCH(QString, option);
        QFETCH(QString, feet);
        QFETCH(QString, inches);
        Program p;
        // This test opens the window through its menu item, so the menu path runs together with
        // the conversion.
        QWidget* w = p.choose(VolumeByWeight::menuItem);
        QVERIFY(w);
        QCOMPARE(convertIn(w, entry, option, VolumeByWeight::cubicFeet), feet);
        // Read after convertIn, so the inches belong to the same click.
        QCOMPARE(text(get<QLabel>(w, VolumeByWeight::cubicInches)), inches);
    }

    // The cubic feet are read back in the user's number format, grouping and decimal comma included.
    void volumeByWeightReadsBackInLocale()
    {
        // Declared before Program, so the program is destroyed before the scope ends and exists
        // only while the scope does.
        LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
        Program p;
        QWidget* w = p.open(VolumeByWeight::form);
        // The feet are written with a point for grouping and a comma for decimals, and read back
        // the same way, giving 16025.641 × 1728 = 27692307.648 cubic inches with a decimal comma.
        QCOMPARE(convertIn(w, "1000000", VolumeByWeight::water, VolumeByWeight::cubicFeet), QString("16.025,6410"));
        QCOMPARE(text(get<QLabel>(w, VolumeByWeight::cubicInches)), QString("27692307,648"));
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
        // afterClear repeats what an untouched entry gives for the same option in converts, such
        // as -17.78 for Fahrenheit to Celsius, so after Clear the window converts as if freshly
        // opened.
        QTest::newRow("Form30") << EnglishToMetric::form << EnglishToMetric::clear
                                << EnglishToMetric::fahrenheitToCelsius << QStringList{EnglishToMetric::result}
                                << "-17.78";
        QTest::newRow("Form31") << MetricToEnglish::form << MetricToEnglish::clear
                                << MetricToEnglish::celsiusToFahrenheit << QStringList{MetricToEnglish::result}
                                << "32.00";
        QTest::newRow("Form14") << SquareMeasure::form << SquareMeasure::clear << SquareMeasure::feetToInches
                                << QStringList{SquareMeasure::result} << "0.000";
        QTest::newRow("Form13") << CubicMeasure::form << CubicMeasure::clear << CubicMeasure::inchesToGallons
                                << QStringList{CubicMeasure::result} << "0.000000";
        QTest::newRow("Liquid") << Liquids::form << Liquids::clear << Liquids::pintToCup << QStringList{Liquids::result}
                                << "0";
        QTest::newRow("CompFrm") << ComputerUnits::form << ComputerUnits::clear << ComputerUnits::bitToByte
                                 << QStringList{ComputerUnits::result} << "0.000";
        QTest::newRow("Form28") << WeightByVolume::form << WeightByVolume::clear << WeightByVolume::air
                                << QStringList{WeightByVolume::pounds} << "0.000";
        // Every label in results must be emptied by Clear, while afterClear checks only the first,
        // the cubic feet.
        QTest::newRow("Form9") << VolumeByWeight::form << VolumeByWeight::clear << VolumeByWeight::aluminum
                               << QStringList{VolumeByWeight::cubicFeet, VolumeByWeight::cubicInches} << "0.0000";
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
        // A non-empty result here shows the conversion ran, so the empty labels found after the
        // click come from Clear.
        QVERIFY(!convertIn(w, "12", option, results.first()).isEmpty());
        QCOMPARE(checkedOptions(w), 1);

        click(get<QPushButton>(w, clear));
        QCOMPARE(text(get<QLineEdit>(w, ConversionWindow::entry)), QString());
        for (const QString& r : results)
            QCOMPARE(text(get<QLabel>(w, r)), QString());
        QCOMPARE(checkedOptions(w), 0);
        // find returns the same pointer, so the window that was cleared is still the one open.
        QCOMPARE(p.find(form), w); // Clear keeps the window open
        // With no option chosen, typing converts nothing.
        type(get<QLineEdit>(w, ConversionWindow::entry), "12");
        for (const QString& r : results)
            QCOMPARE(text(get<QLabel>(w, r)), QString());

        // The box is emptied first, so that convertIn, given a null entry, types nothing and the
        // click converts an empty box.
        type(get<QLineEdit>(w, ConversionWindow::entry), QString());
        QCOMPARE(convertIn(w, QString(), option, results.first()), afterClear);
    }

    // With an option chosen, every edit of the entry converts again: the results are always
    // those of the number shown.
    void convertsAsTheEntryChanges_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("results");
        // ofFive and ofTen line up with results by position, one expected text per label.
        QTest::addColumn<QStringList>("ofFive");
        QTest::addColumn<QStringList>("ofTen");
        // 5 miles give 8.045 km and 10 give 16.09; the shortest form drops the final zero of
        // 16.090.
        QTest::newRow("miles to km") << EnglishToMetric::form << EnglishToMetric::milesToKilometers
                                     << QStringList{EnglishToMetric::result} << QStringList{"8.045"}
                                     << QStringList{"16.09"};
        QTest::newRow("km to miles") << MetricToEnglish::form << MetricToEnglish::kilometersToMiles
                                     << QStringList{MetricToEnglish::result} << QStringList{"3.107"}
                                     << QStringList{"6.214"};
        QTest::newRow("sq ft to in") << SquareMeasure::form << SquareMeasure::feetToInches
                                     << QStringList{SquareMeasure::result} << QStringList{"720.000"}
                                     << QStringList{"1,440.000"};
        QTest::newRow("cu ft to gal") << CubicMeasure::form << CubicMeasure::feetToGallons
                                      << QStringList{CubicMeasure::result} << QStringList{"37.400"}
                                      << QStringList{"74.800"};
        QTest::newRow("gal to pt") << Liquids::form << Liquids::gallonToPint << QStringList{Liquids::result}
                                   << QStringList{"40"} << QStringList{"80"};
        QTest::newRow("byte to bit") << ComputerUnits::form << ComputerUnits::byteToBit
                                     << QStringList{ComputerUnits::result} << QStringList{"40"} << QStringList{"80"};
        QTest::newRow("water by volume") << WeightByVolume::form << WeightByVolume::water
                                         << QStringList{WeightByVolume::pounds} << QStringList{"312.000"}
                                         << QStringList{"624.000"};
        // 5 lb of water give 0.0801 cubic feet and 0.0801 × 1728 = 138.4128 cubic inches; 10 lb
        // give 0.1603 and 276.9984.
        QTest::newRow("water by weight") << VolumeByWeight::form << VolumeByWeight::water
                                         << QStringList{VolumeByWeight::cubicFeet, VolumeByWeight::cubicInches}
                                         << QStringList{"0.0801", "138.4128"} << QStringList{"0.1603", "276.9984"};
    }
    void convertsAsTheEntryChanges()
    {
        QFETCH(QString, form);
        QFETCH(QString, option);
        QFETCH(QStringList, results);
        QFETCH(QStringList, ofFive);
        QFETCH(QStringList, ofTen);
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        // Collects every result label in order, so a window with two results is compared as one
        // list.
        auto shown = [&] {
            QStringList out;
            for (const QString& r : results)
                out << text(get<QLabel>(w, r));
            return out;
        };
        convertIn(w, "5", option, results.first());
        QCOMPARE(shown(), ofFive);
        // type replaces the entry, and the result must follow without another click.
        type(get<QLineEdit>(w, ConversionWindow::entry), "10");
        QCOMPARE(shown(), ofTen);
        // Pasting is another way to edit the entry, and it must convert just as typing does.
        paste(get<QLineEdit>(w, ConversionWindow::entry), "5");
        QCOMPARE(shown(), ofFive);
        // No edit changes which option is chosen.
        QCOMPARE(checkedOptions(w), 1);
    }

    // Another option of the same column takes over the choice, and the edits convert with it.
    void anotherOptionTakesOver()
    {
        Program p;
        QWidget* w = p.choose(EnglishToMetric::menuItem);
        // 5 inches × 25.4 = 127 mm.
        QCOMPARE(convertIn(w, "5", EnglishToMetric::inchesToMillimeters, EnglishToMetric::result), QString("127"));
        // The null entry keeps the 5 already typed, so choosing centimetres converts it to 12.7
        // and unchecks millimetres.
        QCOMPARE(convertIn(w, QString(), EnglishToMetric::inchesToCentimeters, EnglishToMetric::result),
                 QString("12.7"));
        QVERIFY(!get<QRadioButton>(w, EnglishToMetric::inchesToMillimeters)->isChecked());
        QCOMPARE(checkedOptions(w), 1);
        // 2 × 2.54 = 5.08 cm, converted by typing alone.
        type(get<QLineEdit>(w, EnglishToMetric::entry), "2");
        QCOMPARE(text(get<QLabel>(w, EnglishToMetric::result)), QString("5.08"));
        // Deleting the entry converts the empty entry, which reads as 0.
        type(get<QLineEdit>(w, EnglishToMetric::entry), QString());
        QCOMPARE(text(get<QLabel>(w, EnglishToMetric::result)), QString("0"));
    }

    // The entry is read the way the user writes numbers: grouping, currency copied from another
    // window, the locale's decimal separator. A typed entry is converted by a click on the
    // option; a pasted one is converted as it is pasted, the option already chosen.
    void readsNumbersAsTheUserWritesThem_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("entry");
        // pasted sets the order of steps in the test below.
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // A de_DE currency amount, with a no-break space before the euro sign, as if copied from
        // another window.
        const QString euros = QStringLiteral("1.580,17\u00A0\u20AC");
        // 1,000 gallons × 3.7853 = 3785.3 litres.
        QTest::newRow("grouped gallons") << "en_US" << EnglishToMetric::form << "1,000" << false
                                         << EnglishToMetric::gallonsToLiters << EnglishToMetric::result << "3785.3";
        QTest::newRow("grouped kilograms") << "en_US" << MetricToEnglish::form << "1,000" << true
                                           << MetricToEnglish::kilogramsToPounds << MetricToEnglish::result << "2204.6";
        // The dollar sign and grouping are read past: 1580.17 gallons × 4 = 6320.68 quarts.
        QTest::newRow("pasted dollars") << "en_US" << Liquids::form << "$1,580.17" << true << Liquids::gallonToQuart
                                        << Liquids::result << "6320.68";
        QTest::newRow("grouped kilobytes") << "en_US" << ComputerUnits::form << "1,024" << false
                                           << ComputerUnits::kilobyteToByte << ComputerUnits::result << "1048576";
        // A cubic result pasted back, 1,728.000 cubic inches, comes to one cubic foot.
        QTest::newRow("pasted result") << "en_US" << CubicMeasure::form << "1,728.000" << true
                                       << CubicMeasure::inchesToFeet << CubicMeasure::result << "1.000";
        QTest::newRow("grouped cubic feet") << "en_US" << WeightByVolume::form << "1,000" << false
                                            << WeightByVolume::water << WeightByVolume::pounds << "62,400.000";
        // 1580.17 lb / 62.4 = 25.3232 cubic feet of water.
        QTest::newRow("pasted pounds") << "en_US" << VolumeByWeight::form << "$1,580.17" << true
                                       << VolumeByWeight::water << VolumeByWeight::cubicFeet << "25.3232";
        // 123456789012345 × 1000 lies beyond 2^53, about 9.0 × 10^15, yet the row expects every
        // digit, grouped.
        QTest::newRow("cubic millimetres beyond 2^53")
            << "en_US" << CubicMeasure::form << "123456789012345" << false << CubicMeasure::centimeterToMillimeter
            << CubicMeasure::result << "123,456,789,012,345,000.000";
        // In de_DE the comma is the decimal separator: 2.5 gallons × 3.7853 = 9.46325 litres,
        // written 9,46325.
        QTest::newRow("de gallons") << "de_DE" << EnglishToMetric::form << "2,5" << false
                                    << EnglishToMetric::gallonsToLiters << EnglishToMetric::result << "9,46325";
        // Although 0.375 has three digits after the point, de_DE does not read it as grouping:
        // 0.375 ft × 0.3048 = 0.1143 m, written 0,1143.
        QTest::newRow("de 0.375 feet: no grouping")
            << "de_DE" << EnglishToMetric::form << "0.375" << false << EnglishToMetric::feetToMeters
            << EnglishToMetric::result << "0,1143";
        QTest::newRow("de pasted gallons")
            << "de_DE" << Liquids::form << "2,5" << true << Liquids::gallonToPint << Liquids::result << "20";
        // 12.5 is read as twelve and a half: 12.5 × 144 = 1800, written 1.800,000.
        QTest::newRow("de point decimal") << "de_DE" << SquareMeasure::form << "12.5" << false
                                          << SquareMeasure::feetToInches << SquareMeasure::result << "1.800,000";
        // 1.000,5 is 1000.5, and 1000.5 × 62.4 = 62431.2 pounds, written 62.431,200.
        QTest::newRow("de grouped") << "de_DE" << WeightByVolume::form << "1.000,5" << false << WeightByVolume::water
                                    << WeightByVolume::pounds << "62.431,200";
        QTest::newRow("de pasted euros") << "de_DE" << VolumeByWeight::form << euros << true << VolumeByWeight::water
                                         << VolumeByWeight::cubicFeet << "25,3232";
    }
    void readsNumbersAsTheUserWritesThem()
    {
        QFETCH(QString, locale);
        QFETCH(QString, form);
        QFETCH(QString, entry);
        QFETCH(bool, pasted);
        QFETCH(QString, option);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        // Built before Program, so the program, and every window it opens, goes before the scope
        // does.
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        // Pasted rows choose the option first, so the paste alone must convert; typed rows leave
        // the conversion to the click.
        if (pasted) {
            click(get<QRadioButton>(w, option));
            paste(get<QLineEdit>(w, ConversionWindow::entry), entry);
        } else {
            type(get<QLineEdit>(w, ConversionWindow::entry), entry);
            click(get<QRadioButton>(w, option));
        }
        QCOMPARE(text(get<QLabel>(w, result)), expected);
    }

    // An entry so large that the result overflows clears the results, never "inf" nor the
    // answer of the entry before, and marks the entry until it is edited.
    void overflowClearsAndMarks_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("entry");
        // Each entry times the option's factor passes the largest double, about 1.8 × 10^308;
        // 10^308 miles × 1609 is one such case.
        QTest::newRow("miles to meters") << EnglishToMetric::form << EnglishToMetric::milesToMeters
                                         << QStringList{EnglishToMetric::result} << "1E308";
        QTest::newRow("negative miles") << EnglishToMetric::form << EnglishToMetric::milesToMeters
                                        << QStringList{EnglishToMetric::result} << "-1E308";
        QTest::newRow("cubic meter to decimeter")
            << CubicMeasure::form << CubicMeasure::meterToDecimeter << QStringList{CubicMeasure::result} << "1E308";
        QTest::newRow("gallon to pint") << Liquids::form << Liquids::gallonToPint << QStringList{Liquids::result}
                                        << "1E308";
        QTest::newRow("gigabyte to kilobyte") << ComputerUnits::form << ComputerUnits::gigabyteToKilobyte
                                              << QStringList{ComputerUnits::result} << "1E308";
        QTest::newRow("lead by volume") << WeightByVolume::form << WeightByVolume::lead
                                        << QStringList{WeightByVolume::pounds} << "-1E308";
        // Air is light: 1E308 pounds is more cubic feet than a number can hold.
        QTest::newRow("air by weight") << VolumeByWeight::form << VolumeByWeight::air
                                       << QStringList{VolumeByWeight::cubicFeet, VolumeByWeight::cubicInches}
                                       << "1E308";
    }
    void overflowClearsAndMarks()
    {
        QFETCH(QString, form);
        QFETCH(QString, option);
        QFETCH(QStringList, results);
        QFETCH(QString, entry);
        Program p;
        QWidget* w = p.open(form);
        auto* box = get<QLineEdit>(w, ConversionWindow::entry);
        // Converting 1 first leaves a result to lose, so the checks below show the overflow clears
        // a written result, not a label that was never filled.
        const QString before = convertIn(w, "1", option, results.first());
        QVERIFY(!before.isEmpty());

        type(box, entry); // the option chosen converts as the user types
        for (const QString& r : results)
            QCOMPARE(text(get<QLabel>(w, r)), QString());
        // The same message is stored as the box's fault and shown as its tooltip.
        QCOMPARE(fault(box), QString("too big for this calculator"));
        QCOMPARE(box->toolTip(), QString("too big for this calculator"));

        click(get<QRadioButton>(w, option)); // a click fails the same way
        for (const QString& r : results)
            QCOMPARE(text(get<QLabel>(w, r)), QString());
        QCOMPARE(fault(box), QString("too big for this calculator"));

        // Typing 1 brings back the very result it gave before, with the fault and tooltip gone.
        type(box, "1");
        QCOMPARE(text(get<QLabel>(w, results.first())), before);
        QCOMPARE(fault(box), QString());
        QCOMPARE(box->toolTip(), QString());
    }

    // Water is heavy enough for the cubic feet of 1E307 pounds (written to 15 digits, then
    // zeros), but not for the cubic inches: the cubic feet written belong to the entry and stay,
    // the cubic inches of 1 pound go.
    void volumeByWeightKeepsTheFeetWritten()
    {
        Program p;
        QWidget* w = p.open(VolumeByWeight::form);
        // 1 lb of water is 1 / 62.4 = 0.0160 cubic feet, and 0.0160 × 1728 = 27.648 cubic inches.
        QCOMPARE(convertIn(w, "1", VolumeByWeight::water, VolumeByWeight::cubicFeet), QString("0.0160"));
        QCOMPARE(text(get<QLabel>(w, VolumeByWeight::cubicInches)), QString("27.648"));
        // 10^307 / 62.4 ≈ 1.6 × 10^305 cubic feet fits in a double, but times 1728 it is about
        // 2.77 × 10^308, beyond the largest double of about 1.8 × 10^308.
        type(get<QLineEdit>(w, VolumeByWeight::pounds), "1E307");
        QVERIFY(text(get<QLabel>(w, VolumeByWeight::cubicFeet)).startsWith("160,256,410,256,410,000,"));
        QCOMPARE(text(get<QLabel>(w, VolumeByWeight::cubicInches)), QString());
        // The mark sits on the pounds box, since that is this window's Text1 entry.
        QCOMPARE(fault(get<QLineEdit>(w, VolumeByWeight::pounds)), QString("too big for this calculator"));
    }

    // Close takes the window out of the program: find returns null, and opening it again shows an
    // empty entry, an empty result and no choice.
    void closeAndReopenStartsEmpty()
    {
        Program p;
        QWidget* w = p.open(ComputerUnits::form);
        convertIn(w, "7", ComputerUnits::byteToBit, ComputerUnits::result);
        click(get<QPushButton>(w, ComputerUnits::close));
        QVERIFY(!p.find(ComputerUnits::form));
        w = p.open(ComputerUnits::form);
        // ComputerUnits::entry is Text1, the same name as ConversionWindow::entry, so either
        // constant reaches the box.
        QCOMPARE(text(get<QLineEdit>(w, ComputerUnits::entry)), QString());
        QCOMPARE(text(get<QLabel>(w, ComputerUnits::result)), QString());
        QCOMPARE(checkedOptions(w), 0);
    }
};
NUMBRELLA_TEST(OptionWindowsTest)
#include "option_windows_test.moc"
