// The measures of the shape windows, with π rounded as those windows show it.
#include "core/shapes.h"
#include "support/testmain.h"

#include <QtTest>

#include <limits>

using namespace calc;

class ShapeFormulasTest : public QObject {
    Q_OBJECT
private slots:
    // Each measure is computed while the rows are built, so measures() only compares the two
    // doubles.
    void measures_data()
    {
        QTest::addColumn<double>("measure");
        QTest::addColumn<double>("expected");
        // π is 3.1416 throughout: a true π would miss these in the third decimal or earlier.
        QTest::newRow("rectangle area") << rectangleArea(1234, 10) << 12340.0;
        QTest::newRow("triangle area") << triangleArea(3, 5) << 7.5;
        QTest::newRow("circle area") << circleArea(2) << 12.5664;
        // Slant first, radius second: 3.1416 × 3 × 5 for the mantle plus 3.1416 × 3² for the base
        // is 24 × 3.1416 = 75.3984.
        QTest::newRow("cone area: base and mantle") << coneArea(5, 3) << 75.3984;
        QTest::newRow("cone area: no slant leaves the base") << coneArea(0, 1) << 3.1416;
        QTest::newRow("sphere area") << sphereArea(2) << 50.2656;
        // Radius first: 2 × 3.1416 × 1² + 2 × 3.1416 × 1 × 2 = 6 × 3.1416 = 18.8496.
        QTest::newRow("cylinder area: mantle and both ends") << cylinderArea(1, 2) << 18.8496;
        QTest::newRow("box volume") << boxVolume(2, 3, 4) << 24.0;
        // Height first: 3.1416 × 2² × 3 / 3 = 12.5664.
        QTest::newRow("cone volume") << coneVolume(3, 2) << 12.5664;
        QTest::newRow("pyramid volume") << pyramidVolume(3, 4, 5) << 20.0;
        QTest::newRow("cylinder volume") << cylinderVolume(1, 1) << 3.1416;
        QTest::newRow("sphere volume") << sphereVolume(3) << 113.0976;
        // Length, outer diameter, wall: 3.1416 × (5² − 4²) × 100 = 2827.44.
        QTest::newRow("tube volume") << tubeVolume(100, 10, 1) << 2827.44;
        QTest::newRow("rectangle perimeter") << rectanglePerimeter(12, 5.5) << 35.0;
        QTest::newRow("circumference") << circumference(10) << 62.832;

        // Edges: what the formula gives, nothing checked or clamped.
        QTest::newRow("sphere area, negative radius") << sphereArea(-2) << 50.2656;
        // The cube keeps the sign of the radius, while the area above squares it away.
        QTest::newRow("sphere volume, negative radius") << sphereVolume(-3) << -113.0976;
        QTest::newRow("rectangle area, negative length") << rectangleArea(-2, 3) << -6.0;
        QTest::newRow("tube, wall as thick as the tube") << tubeVolume(5, 2, 2) << 0.0;
        // Outer radius 0.5 and inner radius 0.5 − 2 = −1.5 give 3.1416 × (0.25 − 2.25) × 1, a
        // negative volume.
        QTest::newRow("tube, wall thicker than the tube") << tubeVolume(1, 1, 2) << -6.2832;
        QTest::newRow("circumference, no radius") << circumference(0) << 0.0;
        QTest::newRow("rectangle area beyond a double")
            << rectangleArea(1e200, 1e200) << std::numeric_limits<double>::infinity();
        // 1e108 cubed is 1e324, past the largest double, so the product is infinity and QCOMPARE
        // must match it to infinity.
        QTest::newRow("sphere volume beyond a double")
            << sphereVolume(1e108) << std::numeric_limits<double>::infinity();
    }
    void measures()
    {
        QFETCH(double, measure);
        QFETCH(double, expected);
        QCOMPARE(measure, expected);
    }
};

NUMBRELLA_TEST(ShapeFormulasTest)
#include "shapes_test.moc"

