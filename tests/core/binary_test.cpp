// The eight binary digits of the whole numbers from 0 to 255, and nothing for any other value.
#include "core/binary.h"
#include "support/testmain.h"

#include <limits>

// Whole values from 0 to 255 get eight digits. Any other value, whether negative, fractional, too
// large or NaN, gets the empty text.
class BinaryTest : public QObject {
    Q_OBJECT
private slots:
    void digits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("digits");
        QTest::newRow("0") << 0.0 << "00000000";
        // -0.0 equals 0 as a double, so it gets the same eight zeros with no sign.
        QTest::newRow("negative zero") << -0.0 << "00000000";
        QTest::newRow("1") << 1.0 << "00000001";
        QTest::newRow("5") << 5.0 << "00000101";
        QTest::newRow("128") << 128.0 << "10000000";
        QTest::newRow("255") << 255.0 << "11111111";
        // 256 would need a ninth digit, so it falls outside and gets the empty text.
        QTest::newRow("256") << 256.0 << "";
        QTest::newRow("-1") << -1.0 << "";
        QTest::newRow("2.5") << 2.5 << "";
        // The double just below 255 is not whole and is not rounded up to 255, so it gets no
        // digits either.
        QTest::newRow("just below 255") << 254.99999999999997 << "";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    }
    void digits()
    {
        QFETCH(double, value);
        QFETCH(QString, digits);
        QCOMPARE(calc::binaryDigits(value), digits);
    }
};

NUMBRELLA_TEST(BinaryTest)
#include "binary_test.moc"

using namespace calc;
