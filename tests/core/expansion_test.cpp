// Thermal expansion: the coefficients and the new size after a change of temperature.
#include "core/expansion.h"
#include "core/failure.h"
#include "outcome.h"
#include "support/testmain.h"

#include <cmath>

using namespace calc;

// Registers Solid with the meta-type system, so it can be a QTest data column and be read back
// with QFETCH in areaAndVolumeFollowTheLength.
Q_DECLARE_METATYPE(calc::expansion::Solid)

class ExpansionFormulaTest : public QObject {
    Q_OBJECT
private slots:
    void newSizeCases_data()
    {
        QTest::addColumn<double>("perDegree");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("change");
        QTest::addColumn<double>("expected");
        // QCOMPARE on doubles is fuzzy (relative), so these decimal sizes need not match to the
        // last bit.
        QTest::newRow("steel rod") << expansion::steel.length << 100.0 << 50.0 << 100.33;
        QTest::newRow("aluminum sheet") << expansion::aluminum.area << 10.0 << 100.0 << 10.26;
        QTest::newRow("aluminum block") << expansion::aluminum.volume << 1000.0 << 100.0 << 1039.0;
        // A negative change shrinks the size: mercury goes from 1000 to 960 after -40 degrees.
        QTest::newRow("mercury cooled") << expansion::mercury << 1000.0 << -40.0 << 960.0;
        QTest::newRow("water warmed") << expansion::water << 10.0 << 20.0 << 10.24;
        // With no temperature change the size stays as it was. A size of 0 stays 0 whatever the
        // change.
        QTest::newRow("no change") << expansion::lead.volume << 7.25 << 0.0 << 7.25;
        QTest::newRow("no size") << expansion::glass.area << 0.0 << 100.0 << 0.0;
    }
    void newSizeCases()
    {
        QFETCH(double, perDegree);
        QFETCH(double, size);
        QFETCH(double, change);
        QFETCH(double, expected);
        QCOMPARE(expansion::newSize(perDegree, size, change), expected);
    }

    // An area grows by twice the linear coefficient, a volume by three times it.
    void areaAndVolumeFollowTheLength_data()
    {
        QTest::addColumn<expansion::Solid>("solid");
        QTest::newRow("aluminum") << expansion::aluminum;
        QTest::newRow("brass") << expansion::brass;
        QTest::newRow("concrete") << expansion::concrete;
        QTest::newRow("copper") << expansion::copper;
        QTest::newRow("glass") << expansion::glass;
        QTest::newRow("iron") << expansion::iron;
        QTest::newRow("lead") << expansion::lead;
        QTest::newRow("steel") << expansion::steel;
    }
    void areaAndVolumeFollowTheLength()
    {
        QFETCH(expansion::Solid, solid);
        // Area and volume coefficients are held to exact multiples of the length one, so a single
        // edited table entry fails here.
        QCOMPARE(solid.area, 2 * solid.length);
        QCOMPARE(solid.volume, 3 * solid.length);
    }

    void tooBig()
    {
        // A 1e300 size and a 1e300-degree change push the new size past the largest double.
        // newSize reports error 6 rather than giving an infinite size.
        QCOMPARE(coretest::outcome([] { expansion::newSize(expansion::aluminum.volume, 1e300, 1e300); }),
                 QString("error 6"));
    }
};
NUMBRELLA_TEST(ExpansionFormulaTest)
#include "expansion_test.moc"

