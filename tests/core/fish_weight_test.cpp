// The weight of a fish from its length (and girth, for the kinds measured by it).
#include "core/failure.h"
#include "core/fish_weight.h"
#include "outcome.h"
#include "support/testmain.h"

using namespace calc;

Q_DECLARE_METATYPE(calc::FishRule)

class FishWeightFormulaTest : public QObject {
    Q_OBJECT
private slots:
    void weight_data()
    {
        QTest::addColumn<FishRule>("fish");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("girth");
        QTest::addColumn<double>("pounds");
        // Length squared times girth: 20 x 20 x 14 / 1200, not 20 x 14 x 14.
        QTest::newRow("bass") << bass << 20.0 << 14.0 << 4.666666666666667;
        QTest::newRow("trout") << trout << 20.0 << 12.0 << 6.0;
        // Kinds without a girth cube the length; a girth given is not read.
        QTest::newRow("walleye") << walleye << 20.0 << 0.0 << 2.962962962962963;
        QTest::newRow("walleye ignores girth") << walleye << 20.0 << 99.0 << 2.962962962962963;
        QTest::newRow("sunfish") << sunfish << 8.0 << 0.0 << 0.4266666666666667;
        QTest::newRow("pike") << pike << 30.0 << 0.0 << 7.714285714285714;
        QTest::newRow("no length") << bass << 0.0 << 14.0 << 0.0;
    }
    void weight()
    {
        QFETCH(FishRule, fish);
        QFETCH(double, length);
        QFETCH(double, girth);
        QFETCH(double, pounds);
        QCOMPARE(fishWeight(fish, length, girth), pounds);
    }

    void tooBig_data()
    {
        QTest::addColumn<FishRule>("fish");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("girth");
        QTest::newRow("square of the length") << bass << 1e200 << 2.0;
        QTest::newRow("cube of the length") << pike << 1e120 << 0.0;
        QTest::newRow("times the girth") << bass << 1e100 << 1e300;
    }
    void tooBig()
    {
        QFETCH(FishRule, fish);
        QFETCH(double, length);
        QFETCH(double, girth);
        QCOMPARE(coretest::outcome([&] { fishWeight(fish, length, girth); }), QString("error 6"));
    }
};
NUMBRELLA_TEST(FishWeightFormulaTest)
#include "fish_weight_test.moc"

