// Fraction Arithmetic: the decimal text of a result, and its fraction, exact for whole numbers up
// to 2^53 (products beyond 64 bits included) and found from the decimal shown otherwise.
#include "core/fraction_arithmetic.h"
#include "support/testmain.h"

#include <QLocale>

using calc::FractionOperation;

// Registering the enum as a metatype lets QTest::addColumn and QFETCH carry FractionOperation as a
// column type.
Q_DECLARE_METATYPE(calc::FractionOperation)

namespace {
// Doubles hold every whole number up to 2^53 exactly, so the rows below sit on both sides of this
// bound.
constexpr double twoTo53 = 9007199254740992.0;
}

class FractionArithmeticTest : public QObject {
    Q_OBJECT
private slots:
    // The expected texts use "," for grouping and "." as the separator (for example
    // "333,333.3333"), so the default locale is fixed to en_US first.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void decimal_data()
    {
        QTest::addColumn<FractionOperation>("op");
        QTest::addColumn<double>("result");
        QTest::addColumn<QString>("text");
        // Sums keep 15 significant digits with no grouping: 2/3 gives "0.666666666666667", and
        // 1000000/3 keeps the same digit count rather than a fixed number of decimals.
        QTest::newRow("sum in shortest form") << FractionOperation::Add << 2.0 / 3 << "0.666666666666667";
        QTest::newRow("long sum stays shortest") << FractionOperation::Add << 1000000.0 / 3 << "333333.333333333";
        QTest::newRow("difference to four decimals") << FractionOperation::Subtract << 1.0 / 3 << "0.3333";
        // Products are padded to four decimals and grouped, unlike sums: 0.125 becomes "0.1250",
        // and 1000000/3 becomes "333,333.3333".
        QTest::newRow("product padded to four decimals") << FractionOperation::Multiply << 0.125 << "0.1250";
        QTest::newRow("product grouped") << FractionOperation::Multiply << 1000000.0 / 3 << "333,333.3333";
        QTest::newRow("four characters stay") << FractionOperation::Subtract << -0.5 << "-0.5";
        QTest::newRow("whole quotient") << FractionOperation::Divide << 2.0 << "2";
        QTest::newRow("exponent form of a sum") << FractionOperation::Add << 1e20 << "1E+20";
    }
    void decimal()
    {
        QFETCH(FractionOperation, op);
        QFETCH(double, result);
        QFETCH(QString, text);
        QCOMPARE(calc::resultDecimal(op, result), text);
    }

    void fraction_data()
    {
        QTest::addColumn<FractionOperation>("op");
        QTest::addColumn<QList<double>>("fractions"); // n1, d1, n2, d2
        QTest::addColumn<QString>("fraction");
        // Each row is made in one call, and the expected text is converted from UTF-8.
        auto row = [](const char* name, FractionOperation op, QList<double> f, const char* text) {
            QTest::newRow(name) << op << f << QString::fromUtf8(text);
        };
        // A leading blank stands where the whole part would be when that part is zero: 1/4 + 1/3 =
        // 3/12 + 4/12 = " 7/12".
        row("sum", FractionOperation::Add, {1, 4, 1, 3}, " 7/12");
        row("difference", FractionOperation::Subtract, {2, 3, 1, 3}, " 1/3");
        row("product", FractionOperation::Multiply, {100, 3, 1, 1}, "33 1/3");
        row("quotient", FractionOperation::Divide, {1, 2, 3, 4}, " 2/3");
        row("whole result", FractionOperation::Add, {7, 8, 1, 8}, "1");
        row("zero", FractionOperation::Multiply, {0, 3, 1, 2}, "0");
        // 1/4 - 3/4 = -1/2, and the sign is kept on a zero whole part as "-0".
        row("negative below 1 keeps -0", FractionOperation::Subtract, {1, 4, 3, 4}, "-0 1/2");
        // The sign moves off the denominator: 5/-4 + 0 = -5/4, shown as "-1 1/4".
        row("negative denominator", FractionOperation::Add, {5, -4, 0, 1}, "-1 1/4");
        row("negative divisor", FractionOperation::Divide, {1, 2, -3, 4}, "-0 2/3");
        // Beyond 64 bits: denominators near 2^53 multiply to about 2^106.
        row("sum beyond 64 bits", FractionOperation::Add, {twoTo53, twoTo53 - 1, twoTo53 - 1, twoTo53},
            "2 1/81129638414606672688589750403072");
        // a/b - b/a = (a^2 - b^2)/(ab) = (2a - 1)/(a(a - 1)), about 2.2e-16, and the fraction is
        // still exact.
        row("difference the decimal cannot show", FractionOperation::Subtract,
            {twoTo53, twoTo53 - 1, twoTo53 - 1, twoTo53},
            " 18014398509481983/81129638414606672688589750403072");
        // (2^53)^2/15 = 2^106/15, and since 2^4 leaves 1 when divided by 15, 2^106 leaves 2^2 = 4:
        // hence "4/15".
        row("product beyond 64 bits", FractionOperation::Multiply, {twoTo53, 3, twoTo53, 5},
            "5408642560973778779719267009604 4/15");
        // ((a-1)/a) / (3/a) = (a-1)/3, and 9007199254740991 = 3 x 3002399751580330 + 1.
        row("quotient of large numbers", FractionOperation::Divide, {twoTo53 - 1, twoTo53, 3, twoTo53},
            "3002399751580330 1/3");
        // 2^53 = 3 x 3002399751580330 + 2, so the bound itself still takes the exact route.
        row("2^53 is still exact", FractionOperation::Add, {twoTo53, 3, 0, 1}, "3002399751580330 2/3");
        // Not whole, or beyond 2^53: from the decimal as shown, the simplest fraction that shows
        // as its digits once it has four decimals, else the exact one.
        row("from a terminating decimal", FractionOperation::Add, {1.5, 1, 0, 1}, "1 1/2");
        // 0.5 x 1/4 = 0.125 is shown as the padded "0.1250", and the fraction is read back from
        // that text.
        row("from a padded decimal", FractionOperation::Multiply, {0.5, 1, 1, 4}, " 1/8");
        row("from four decimals", FractionOperation::Multiply, {0.5, 1, 3, 8}, " 3/16");
        row("from a rounded quotient", FractionOperation::Divide, {0.5, 1, 0.75, 1}, " 2/3");
        // 0.25 + 1/3 shows as "0.583333333333333", which reads back as 7/12.
        row("from a rounded sum", FractionOperation::Add, {0.25, 1, 1, 3}, " 7/12");
        // 0.5 x 0.2468 shows as "0.1234"; the same row in the fractions test explains why 10/81 is
        // not taken.
        row("no simpler fraction shows so", FractionOperation::Multiply, {0.5, 1, 0.2468, 1}, " 617/5000");
        row("beyond 2^53: the exponent form is no fraction", FractionOperation::Add,
            {twoTo53 + 2, 3, 0, 1}, "#Error 13");
    }
    void fraction()
    {
        QFETCH(FractionOperation, op);
        QFETCH(QList<double>, fractions);
        QFETCH(QString, fraction);
        const double n1 = fractions[0], d1 = fractions[1], n2 = fractions[2], d2 = fractions[3];
        // The decimal is built first, through combine and resultDecimal, because non-whole inputs
        // take their fraction from that text.
        const QString decimal = calc::resultDecimal(op, calc::combine(op, n1 / d1, n2 / d2));
        QCOMPARE(calc::resultFraction(op, n1, d1, n2, d2, decimal), fraction);
    }
};

NUMBRELLA_TEST(FractionArithmeticTest)
#include "fraction_arithmetic_test.moc"

using namespace calc;
