// The unit conversions and the material densities, against values worked out by hand.
#include "core/failure.h"
#include "core/materials.h"
#include "core/units.h"
#include "outcome.h"
#include "support/testmain.h"

#include <cmath>

using namespace calc;

// ConversionRule is a QTest data column, which needs it declared as a Qt metatype.
Q_DECLARE_METATYPE(calc::ConversionRule)

class UnitConversionTest : public QObject {
    Q_OBJECT
private slots:
    void converts_data()
    {
        QTest::addColumn<ConversionRule>("rule");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        // English to metric, with the tables' rounded factors
        QTest::newRow("in to mm") << inchesToMillimeters << 2.0 << 50.8;
        QTest::newRow("in to cm") << inchesToCentimeters << 10.0 << 25.4;
        QTest::newRow("ft to m") << feetToMeters << 10.0 << 3.048;
        QTest::newRow("yd to m") << yardsToMeters << 100.0 << 91.44;
        QTest::newRow("mi to m") << milesToMeters << 2.0 << 3218.0;
        QTest::newRow("mi to km") << milesToKilometers << 10.0 << 16.09;
        QTest::newRow("fl oz to ml") << fluidOuncesToMilliliters << 10.0 << 295.73;
        QTest::newRow("pt to l") << pintsToLiters << 10.0 << 4.732;
        QTest::newRow("qt to l") << quartsToLiters << 7.0 << 6.6241;
        QTest::newRow("gal to l") << gallonsToLiters << 1000.0 << 3785.3;
        QTest::newRow("grains to g") << grainsToGrams << 100.0 << 6.48;
        QTest::newRow("oz to g") << ouncesToGrams << 16.0 << 453.6;
        QTest::newRow("lb to g") << poundsToGrams << 2.0 << 907.2;
        QTest::newRow("lb to kg") << poundsToKilograms << 10.0 << 4.536;
        QTest::newRow("boiling F") << fahrenheitToCelsius << 212.0 << 100.0;
        QTest::newRow("freezing F") << fahrenheitToCelsius << 32.0 << 0.0;
        QTest::newRow("-40 F") << fahrenheitToCelsius << -40.0 << -40.0;
        // Fahrenheit goes through (F − 32) × 5 / 9, so 0 °F is −160 / 9 = −17.777…, checked to
        // full precision.
        QTest::newRow("0 F") << fahrenheitToCelsius << 0.0 << -17.77777777777778;
        // Metric to English
        QTest::newRow("mm to in") << millimetersToInches << 100.0 << 3.937;
        QTest::newRow("cm to in") << centimetersToInches << 10.0 << 3.937;
        QTest::newRow("m to ft") << metersToFeet << 2.0 << 6.562;
        QTest::newRow("m to yd") << metersToYards << 10.0 << 10.936;
        // 2 × 3281 = 6562.
        QTest::newRow("km to ft") << kilometersToFeet << 2.0 << 6562.0;
        QTest::newRow("km to mi") << kilometersToMiles << 5.0 << 3.107;
        // 100 × 0.0338 = 3.38.
        QTest::newRow("ml to fl oz") << millilitersToFluidOunces << 100.0 << 3.38;
        QTest::newRow("l to pt") << litersToPints << 10.0 << 21.134;
        QTest::newRow("l to qt") << litersToQuarts << 10.0 << 10.567;
        QTest::newRow("l to gal") << litersToGallons << 10.0 << 2.642;
        QTest::newRow("g to grains") << gramsToGrains << 10.0 << 154.3;
        QTest::newRow("g to oz") << gramsToOunces << 100.0 << 3.53;
        // Grams to pounds divides by 453.6 instead of multiplying: 1,000,000 / 453.6 = 2204.5855….
        QTest::newRow("g to lb divides") << gramsToPounds << 1000000.0 << 2204.585537918871;
        // The same mass by kilograms gives 1000 × 2.2046 = 2204.6, not the 2204.5855… above.
        QTest::newRow("kg to lb") << kilogramsToPounds << 1000.0 << 2204.6;
        // 37 × 9 / 5 + 32 = 98.6.
        QTest::newRow("body C") << celsiusToFahrenheit << 37.0 << 98.6;
        QTest::newRow("boiling C") << celsiusToFahrenheit << 100.0 << 212.0;
        QTest::newRow("-40 C") << celsiusToFahrenheit << -40.0 << -40.0;
        // Square measure: the square of the linear factor
        QTest::newRow("sq ft to sq in") << squareFeetToSquareInches << 2.5 << 360.0;
        QTest::newRow("sq in to sq ft") << squareInchesToSquareFeet << 72.0 << 0.5;
        QTest::newRow("sq yd to sq ft") << squareYardsToSquareFeet << 2.0 << 18.0;
        QTest::newRow("sq ft to sq yd") << squareFeetToSquareYards << 18.0 << 2.0;
        QTest::newRow("sq mm to sq cm") << squareMillimetersToSquareCentimeters << 500.0 << 5.0;
        QTest::newRow("sq cm to sq mm") << squareCentimetersToSquareMillimeters << 5.0 << 500.0;
        QTest::newRow("sq dm to sq m") << squareDecimetersToSquareMeters << 300.0 << 3.0;
        QTest::newRow("sq m to sq dm") << squareMetersToSquareDecimeters << 3.0 << 300.0;
        // Cubic measure: the cube of the linear factor; 7.48 gallons to the cubic foot
        QTest::newRow("cu ft to cu in") << cubicFeetToCubicInches << 2.0 << 3456.0;
        QTest::newRow("cu in to cu ft") << cubicInchesToCubicFeet << 864.0 << 0.5;
        QTest::newRow("cu yd to cu ft") << cubicYardsToCubicFeet << 2.0 << 54.0;
        QTest::newRow("cu ft to cu yd") << cubicFeetToCubicYards << 54.0 << 2.0;
        QTest::newRow("cu mm to cu cm") << cubicMillimetersToCubicCentimeters << 1000.0 << 1.0;
        QTest::newRow("cu cm to cu mm") << cubicCentimetersToCubicMillimeters << 1.0 << 1000.0;
        QTest::newRow("cu dm to cu m") << cubicDecimetersToCubicMeters << 1000.0 << 1.0;
        QTest::newRow("cu m to cu dm") << cubicMetersToCubicDecimeters << 2.0 << 2000.0;
        QTest::newRow("cu ft of inches to gal") << cubicInchesToGallons << 1728.0 << 7.48;
        // Divides by 1728 and multiplies by 7.48, so a 231-cubic-inch gallon gives 231 × 7.48 /
        // 1728 = 0.99993…, just under 1 because 7.48 is rounded.
        QTest::newRow("a US gallon of inches") << cubicInchesToGallons << 231.0 << 0.9999305555555555;
        // 10 × 7.48 = 74.8.
        QTest::newRow("cu ft to gal") << cubicFeetToGallons << 10.0 << 74.8;
        // Liquid measure
        QTest::newRow("cup to pt") << cupsToPints << 3.0 << 1.5;
        QTest::newRow("pt to cup") << pintsToCups << 3.0 << 6.0;
        QTest::newRow("cup to qt") << cupsToQuarts << 1.0 << 0.25;
        QTest::newRow("qt to cup") << quartsToCups << 2.0 << 8.0;
        QTest::newRow("pt to qt") << pintsToQuarts << 3.0 << 1.5;
        QTest::newRow("qt to pt") << quartsToPints << 3.0 << 6.0;
        QTest::newRow("qt to gal") << quartsToGallons << 2.0 << 0.5;
        QTest::newRow("gal to qt") << gallonsToQuarts << 2.0 << 8.0;
        // Two pints to the quart and four quarts to the gallon, so 3 pints are 3 / 8 = 0.375
        // gallon.
        QTest::newRow("pt to gal") << pintsToGallons << 3.0 << 0.375;
        QTest::newRow("gal to pt") << gallonsToPints << 2.5 << 20.0;
        // Computer units: 1,024 to the next unit up
        QTest::newRow("bit to byte") << bitsToBytes << 1.0 << 0.125;
        QTest::newRow("byte to bit") << bytesToBits << 5.0 << 40.0;
        // Four bits to the nibble, so 9 bits are 2.25 nibbles.
        QTest::newRow("bit to nibble") << bitsToNibbles << 9.0 << 2.25;
        QTest::newRow("nibble to bit") << nibblesToBits << 3.0 << 12.0;
        // 16384 / 8 / 1024 = 2.
        QTest::newRow("bit to KB") << bitsToKilobytes << 16384.0 << 2.0;
        QTest::newRow("KB to bit") << kilobytesToBits << 2.0 << 16384.0;
        QTest::newRow("byte to KB") << bytesToKilobytes << 2048.0 << 2.0;
        QTest::newRow("KB to byte") << kilobytesToBytes << 1.0 << 1024.0;
        // 3,000,000,000 / 1,048,576 = 2861.02294921875, exact in a double since the divisor is a
        // power of two.
        QTest::newRow("byte to MB") << bytesToMegabytes << 3000000000.0 << 2861.02294921875;
        QTest::newRow("MB to byte") << megabytesToBytes << 1.0 << 1048576.0;
        QTest::newRow("KB to MB") << kilobytesToMegabytes << 512.0 << 0.5;
        QTest::newRow("MB to KB") << megabytesToKilobytes << 2.0 << 2048.0;
        QTest::newRow("KB to GB") << kilobytesToGigabytes << 1048576.0 << 1.0;
        QTest::newRow("GB to KB") << gigabytesToKilobytes << 1.0 << 1048576.0;
        QTest::newRow("MB to GB") << megabytesToGigabytes << 3072.0 << 3.0;
        QTest::newRow("GB to MB") << gigabytesToMegabytes << 1.0 << 1024.0;
        // Materials, in pounds per cubic foot
        QTest::newRow("water by volume") << cubicFeetToPounds(density::water) << 2.0 << 124.8;
        QTest::newRow("iron by volume") << cubicFeetToPounds(density::iron) << 10.0 << 4900.0;
        QTest::newRow("oak by volume") << cubicFeetToPounds(density::oak) << 1.0 << 51.0;
        QTest::newRow("water by weight") << poundsToCubicFeet(density::water) << 100.0 << 1.6025641025641026;
        // 10 / 123.9157… puts air's density near 0.0807 pounds per cubic foot.
        QTest::newRow("air by weight") << poundsToCubicFeet(density::air) << 10.0 << 123.91573729863694;
        // 487 pounds of steel fill one cubic foot, so its density is 487.
        QTest::newRow("steel by weight") << poundsToCubicFeet(density::steel) << 487.0 << 1.0;
    }
    void converts()
    {
        QFETCH(ConversionRule, rule);
        QFETCH(double, x);
        QFETCH(double, expected);
        QCOMPARE(rule(x), expected);
    }

    // A conversion and its way back: exact within one system of units, within two thousandths
    // between English and metric (their factors are rounded each on its own).
    void wayBack_data()
    {
        QTest::addColumn<ConversionRule>("there");
        QTest::addColumn<ConversionRule>("back");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("sq ft, sq in") << squareFeetToSquareInches << squareInchesToSquareFeet << 0.0;
        QTest::newRow("sq yd, sq ft") << squareYardsToSquareFeet << squareFeetToSquareYards << 0.0;
        QTest::newRow("sq mm, sq cm") << squareMillimetersToSquareCentimeters << squareCentimetersToSquareMillimeters << 0.0;
        QTest::newRow("sq dm, sq m") << squareDecimetersToSquareMeters << squareMetersToSquareDecimeters << 0.0;
        QTest::newRow("cu ft, cu in") << cubicFeetToCubicInches << cubicInchesToCubicFeet << 0.0;
        QTest::newRow("cu yd, cu ft") << cubicYardsToCubicFeet << cubicFeetToCubicYards << 0.0;
        QTest::newRow("cu mm, cu cm") << cubicMillimetersToCubicCentimeters << cubicCentimetersToCubicMillimeters << 0.0;
        QTest::newRow("cu dm, cu m") << cubicDecimetersToCubicMeters << cubicMetersToCubicDecimeters << 0.0;
        QTest::newRow("cup, pt") << cupsToPints << pintsToCups << 0.0;
        QTest::newRow("cup, qt") << cupsToQuarts << quartsToCups << 0.0;
        QTest::newRow("pt, qt") << pintsToQuarts << quartsToPints << 0.0;
        QTest::newRow("qt, gal") << quartsToGallons << gallonsToQuarts << 0.0;
        QTest::newRow("pt, gal") << pintsToGallons << gallonsToPints << 0.0;
        QTest::newRow("bit, byte") << bitsToBytes << bytesToBits << 0.0;
        QTest::newRow("bit, nibble") << bitsToNibbles << nibblesToBits << 0.0;
        QTest::newRow("bit, KB") << bitsToKilobytes << kilobytesToBits << 0.0;
        QTest::newRow("byte, KB") << bytesToKilobytes << kilobytesToBytes << 0.0;
        QTest::newRow("byte, MB") << bytesToMegabytes << megabytesToBytes << 0.0;
        QTest::newRow("KB, MB") << kilobytesToMegabytes << megabytesToKilobytes << 0.0;
        QTest::newRow("KB, GB") << kilobytesToGigabytes << gigabytesToKilobytes << 0.0;
        QTest::newRow("MB, GB") << megabytesToGigabytes << gigabytesToMegabytes << 0.0;
        // 25.4 × 0.03937 = 0.999998, off by two in a million, well inside 2e-3.
        QTest::newRow("in, mm") << inchesToMillimeters << millimetersToInches << 2e-3;
        QTest::newRow("in, cm") << inchesToCentimeters << centimetersToInches << 2e-3;
        QTest::newRow("ft, m") << feetToMeters << metersToFeet << 2e-3;
        QTest::newRow("yd, m") << yardsToMeters << metersToYards << 2e-3;
        QTest::newRow("mi, km") << milesToKilometers << kilometersToMiles << 2e-3;
        QTest::newRow("fl oz, ml") << fluidOuncesToMilliliters << millilitersToFluidOunces << 2e-3;
        QTest::newRow("pt, l") << pintsToLiters << litersToPints << 2e-3;
        QTest::newRow("qt, l") << quartsToLiters << litersToQuarts << 2e-3;
        QTest::newRow("gal, l") << gallonsToLiters << litersToGallons << 2e-3;
        QTest::newRow("grains, g") << grainsToGrams << gramsToGrains << 2e-3;
        QTest::newRow("oz, g") << ouncesToGrams << gramsToOunces << 2e-3;
        // Pounds and grams share 453.6, once multiplied and once divided, and the temperature
        // formulas invert each other, so only floating rounding is allowed.
        QTest::newRow("lb, g") << poundsToGrams << gramsToPounds << 1e-12;
        QTest::newRow("lb, kg") << poundsToKilograms << kilogramsToPounds << 2e-3;
        QTest::newRow("F, C") << fahrenheitToCelsius << celsiusToFahrenheit << 1e-12;
    }
    void wayBack()
    {
        QFETCH(ConversionRule, there);
        QFETCH(ConversionRule, back);
        QFETCH(double, tolerance);
        // The inputs are positive, so tolerance × x bounds the error relative to x; the extra
        // 1e-12 × x absorbs rounding in the pairs meant to be exact.
        for (double x : {1.0, 7.25, 1000.0}) {
            const double again = back(there(x));
            QVERIFY2(std::abs(again - x) <= tolerance * x + 1e-12 * x,
                     qPrintable(QStringLiteral("%1 comes back as %2").arg(x).arg(again, 0, 'g', 17)));
        }
    }

    // A result beyond a double raises error 6 instead of giving an infinity.
    void tooBig_data()
    {
        QTest::addColumn<ConversionRule>("rule");
        QTest::addColumn<double>("x");
        QTest::newRow("times") << milesToMeters << 1e308;
        // A result past the negative end is an error too, not −infinity.
        QTest::newRow("times negative") << milesToMeters << -1e308;
        QTest::newRow("over a thousandth") << cubicMetersToCubicDecimeters << 1e308;
        // 1e308 pounds over the small density of air passes the largest double.
        QTest::newRow("over a small density") << poundsToCubicFeet(density::air) << 1e308;
        // 1.7e308 times 1.8 passes the largest double, about 1.8e308.
        QTest::newRow("formula") << celsiusToFahrenheit << 1.7e308;
    }
    void tooBig()
    {
        QFETCH(ConversionRule, rule);
        QFETCH(double, x);
        QCOMPARE(coretest::outcome([&] { rule(x); }), QString("error 6"));
    }

    void resultTextCases_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        // A count of decimals gives fixed, grouped text: −17.777… rounds to −17.78, and 2204.5855…
        // becomes 2,204.5855.
        QTest::newRow("two decimals") << -17.77777777777778 << 2 << "-17.78";
        QTest::newRow("grouped") << 2204.585537918871 << 4 << "2,204.5855";
        QTest::newRow("zero grouped") << 0.0 << 3 << "0.000";
        // Shortest writes no grouping and no trailing zeros, whole numbers without a point, and
        // large values in exponent form with a capital E and a signed exponent.
        QTest::newRow("shortest") << 2204.6 << Shortest << "2204.6";
        QTest::newRow("shortest whole") << 1048576.0 << Shortest << "1048576";
        QTest::newRow("shortest exponent") << 1.048576e21 << Shortest << "1.048576E+21";
        QTest::newRow("shortest zero") << 0.0 << Shortest << "0";
    }
    void resultTextCases()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(resultText(value, decimals), expected);
    }
};
NUMBRELLA_TEST(UnitConversionTest)
#include "units_test.moc"

