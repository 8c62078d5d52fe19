// The triangle solvers' case tables and angle helpers, over plain box texts.
#include "core/failure.h"
#include "core/number_text.h"
#include "core/triangle.h"
#include "outcome.h"
#include "support/testmain.h"

#include <QLocale>
#include <QtTest>

#include <cmath>

using namespace calc;
using namespace calc::triangle;

namespace {
// Runs a solver as Find does: the first error ends it, the boxes written before stay.
QStringList solved(const Table& t, QStringList texts, ObtuseFlags flags = {})
{
    // texts is a copy, so each call works on its own boxes; solve writes into it step by step, and
    // whatever it held when a CalcError was thrown is what comes back.
    try {
        solve(t, texts, flags);
    } catch (const CalcError&) {
    }
    return texts;
}

// The locale the expected texts are written in, and the default TriangleLocaleTest restores after
// its loop.
const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);

// A box text of the United States locale as the default locale writes the same number: in its
// grouped form with two decimals or its shortest form where the text is one of those, else with
// every digit the double needs. An empty text stays empty.
QString inDefaultLocale(const QString& usText)
{
    if (usText.isEmpty())
        return usText;
    // Captured before the switch: QLocale() copies the default at construction, so here keeps the
    // locale under test.
    const QLocale here;
    // The form check compares the text with formatGrouped and formatShortest under the United
    // States default, the locale the text was written in; "4,242.64" matches the grouped
    // two-decimal form of 4242.64 there and so is rewritten grouped in the target locale.
    QLocale::setDefault(usEnglish);
    const double v = calc::parseStrict(usText);
    const bool grouped = usText == calc::formatGrouped(v, 2);
    const bool shortest = usText == calc::formatShortest(v);
    // Restored before formatting, so the rewritten text takes the target locale's separators.
    QLocale::setDefault(here);
    if (grouped)
        return calc::formatGrouped(v, 2);
    if (shortest)
        return calc::formatShortest(v);
    // Seventeen significant digits write any double so that it reads back as the same value.
    return here.toString(v, 'g', 17);
}

QStringList inDefaultLocale(const QStringList& usTexts)
{
    QStringList out;
    for (const QString& t : usTexts)
        out << inDefaultLocale(t);
    return out;
}
} // namespace

class AngleHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void conversionsUseTheFixedFactor()
    {
        // Both directions use the same factor, so 1 radian goes to it and comes back as 1.
        QCOMPARE(toDegrees(1.0), 57.2957795130823);
        QCOMPARE(toRadians(57.2957795130823), 1.0);
    }

    void arcsineAndArccosine_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("arcSinDegrees");
        QTest::addColumn<double>("acsDegrees");
        QTest::newRow("0") << 0.0 << 0.0 << 90.0;
        QTest::newRow("0.5") << 0.5 << 30.0 << 60.0;
        QTest::newRow("-0.5") << -0.5 << -30.0 << 120.0;
        // Near 1 the results are checked only to 1e-4 degrees: 89.9189 and 0.0810, still summing
        // to 90.
        QTest::newRow("near 1") << 0.999999 << 89.9189 << 0.0810;
    }
    void arcsineAndArccosine()
    {
        QFETCH(double, x);
        QFETCH(double, arcSinDegrees);
        QFETCH(double, acsDegrees);
        QVERIFY(std::abs(toDegrees(arcSin(x)) - arcSinDegrees) < 1e-4);
        QVERIFY(std::abs(toDegrees(arcCos(x)) - acsDegrees) < 1e-4);
    }

    void outsideTheOpenIntervalIsAnError_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("error");
        // Exactly ±1 is expected to fail with DivisionByZero, anything beyond ±1 with
        // InvalidArgument, and NaN with Overflow.
        QTest::newRow("1") << 1.0 << int(calc::DivisionByZero);
        QTest::newRow("-1") << -1.0 << int(calc::DivisionByZero);
        QTest::newRow("1.07") << 1.07 << int(calc::InvalidArgument);
        QTest::newRow("-3") << -3.0 << int(calc::InvalidArgument);
        QTest::newRow("nan") << std::nan("") << int(calc::Overflow);
    }
    void outsideTheOpenIntervalIsAnError()
    {
        QFETCH(double, x);
        QFETCH(int, error);
        // Both helpers must reject each value with the same code, expected as "error" followed by
        // the enum's integer value.
        for (auto f : {arcSin, arcCos})
            QCOMPARE(coretest::outcome([&] { f(x); }), QStringLiteral("error %1").arg(error));
    }
};

// Boxes: hypotenuse, vertical leg, horizontal leg, top angle, lower right angle.
class RightTriangleTest : public QObject {
    Q_OBJECT
private slots:
    void cases_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        auto row = [](const char* name, QStringList in, QStringList out) {
            QTest::newRow(name) << in << out;
        };
        // Each row names the case it is meant to reach; typed boxes keep their text, and computed
        // ones are written grouped with two decimals.
        row("2: legs", {"", "3", "4", "", ""}, {"5.00", "3", "4", "53.13", "36.87"});
        row("3: vertical leg, hypotenuse", {"5", "3", "", "", ""}, {"5", "3", "4.00", "53.13", "36.87"});
        // The hypotenuse is 3000 × √2 = 4242.64, and the vertical leg written as "3,000.00" must
        // read back as 3000 for the steps after it.
        row("4: horizontal leg 3000, angle 45 (grouped leg used at full value)",
            {"", "", "3000", "", "45"}, {"4,242.64", "3,000.00", "3000", "45.00", "45"});
        row("5: vertical leg, lower right angle", {"", "3", "", "", "36.87"},
            {"5.00", "3", "4.00", "53.13", "36.87"});
        row("6: vertical leg, top angle", {"", "3", "", "53.13", ""}, {"5.00", "3", "4.00", "53.13", "36.87"});
        row("7: top angle from the displayed legs", {"10", "", "", "", "30"},
            {"10", "5.00", "8.66", "60.00", "30"});
        // Legs of 0.005 and 0.00866 both show as 0.01, and the top angle comes from those shown
        // texts: equal legs give 45.00, not the 60 the exact legs would.
        row("7: tiny legs count as shown", {"0.01", "", "", "", "30"},
            {"0.01", "0.01", "0.01", "45.00", "30"});
        row("8: horizontal leg, hypotenuse", {"5", "", "4", "", ""}, {"5", "3.00", "4", "53.13", "36.87"});
        row("9: hypotenuse, top angle", {"5", "", "", "53.13", ""}, {"5", "3.00", "4.00", "53.13", "36.87"});
        row("10: horizontal leg, top angle", {"", "", "4", "53.13", ""}, {"5.00", "3.00", "4", "53.13", "36.87"});
        row("legs typed with units", {"", "3 cm", "4in", "", ""}, {"5.00", "3 cm", "4in", "53.13", "36.87"});

        // Fewer than two known: the first case whose boxes are empty runs with zeros.
        row("only the angles", {"", "", "", "30", "60"}, {"0", "0", "0", "30", "60"});
        row("all empty", {"", "", "", "", ""}, {"0", "0", "0", "", ""});
        // Case 3 runs with the vertical leg as 0, giving the horizontal leg 10.00, the top angle
        // 90.00 and the lower angle 0.00, while the empty box stays empty.
        row("only the hypotenuse", {"10", "", "", "", ""}, {"10", "", "10.00", "90.00", "0.00"});
        row("only the vertical leg", {"", "5", "", "", ""}, {"5.00", "5", "", "0.00", ""});
        row("only the horizontal leg", {"", "", "4", "", ""}, {"4.00", "", "4", "", ""});
        // A single blank is not empty, so the hypotenuse counts as known and reads as 0, and both
        // legs come out 0.00.
        row("a blank is a known zero", {" ", "", "", "", "30"}, {" ", "0.00", "0.00", "", "30"});
        // With three boxes typed no case matches and nothing is written.
        row("three typed", {"5", "3", "9", "", ""}, {"5", "3", "9", "", ""});

        // Failures keep what was written before them.
        row("leg longer than the hypotenuse", {"10", "12", "", "", ""}, {"10", "12", "", "", ""});
        row("leg equal to the hypotenuse", {"5", "", "5", "", ""}, {"5", "", "5", "", ""});
        // The hypotenuse 3.00 is written from the legs before the zero leg stops the angle step,
        // and it stays.
        row("vertical leg 0", {"", "0", "3", "", ""}, {"3.00", "0", "3", "", ""});
        row("angle 0 with the sine", {"", "5", "", "", "0"}, {"", "5", "", "", "0"});
        row("angle 0 with the cosine", {"", "", "3", "", "0"}, {"3.00", "0.00", "3", "", "0"});
        // 1E+200 squared is past the largest double, so the step fails before writing.
        row("hypotenuse squared beyond a double", {"1E+200", "", "3", "", ""}, {"1E+200", "", "3", "", ""});
        // A known angle of a right angle or more leaves no right triangle.
        row("angle 120", {"", "", "3", "", "120"}, {"", "", "3", "", "120"});
        // At 90 nothing is written; a hair below, 4 / cos(89.99999999999999°) is about 1.6 ×
        // 10^16, written grouped in full, and the top angle rounds to 0.00.
        row("angle 90", {"10", "", "", "90", ""}, {"10", "", "", "90", ""});
        // Just below a right angle the cosine and tangent stay positive, and so the sides.
        row("angle a hair below 90", {"", "", "4", "", "89.99999999999999"},
            {"16,127,328,204,063,700.00", "16,127,328,204,063,700.00", "4", "0.00", "89.99999999999999"});
    }
    void cases()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QCOMPARE(solved(rightTable(), typed), shown);
    }
};

// Boxes: A, B, C (angles), b, a, c (the sides opposite them).
class GeneralTriangleTest : public QObject {
    Q_OBJECT
private slots:
    void cases_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        auto row = [](const char* name, QStringList in, QStringList out) {
            QTest::newRow(name) << in << out;
        };
        // The triangle a = 7, b = 8, c = 9 from every kind of known measures.
        row("1", {"", "58.41", "", "", "7", "9"}, {"48.19", "58.41", "73.40", "8.00", "7", "9"});
        row("2", {"", "", "73.4", "8", "7", ""}, {"48.19", "58.41", "73.4", "8", "7", "9.00"});
        row("3", {"48.19", "", "", "8", "", "9"}, {"48.19", "58.41", "73.4", "8", "7.00", "9"});
        // From three sides the third angle is 180 minus the two shown ones, written in shortest
        // form: 180 − 48.19 − 58.41 = 73.4.
        row("4", {"", "", "", "8", "7", "9"}, {"48.19", "58.41", "73.4", "8", "7", "9"});
        row("5", {"48.19", "58.41", "", "", "", "9"}, {"48.19", "58.41", "73.4", "8.00", "7.00", "9"});
        row("6", {"", "58.41", "73.4", "", "7", ""}, {"48.19", "58.41", "73.4", "8.00", "7", "9.00"});
        row("7", {"48.19", "", "73.4", "8", "", ""}, {"48.19", "58.41", "73.4", "8", "7.00", "9.00"});
        row("8", {"48.19", "58.41", "", "", "7", ""}, {"48.19", "58.41", "73.4", "8.00", "7", "9.00"});
        row("9", {"48.19", "58.41", "", "8", "", ""}, {"48.19", "58.41", "73.4", "8", "7.00", "9.00"});
        row("10", {"", "58.41", "73.4", "8", "", ""}, {"48.19", "58.41", "73.4", "8", "7.00", "9.00"});
        row("11", {"", "58.41", "73.4", "", "", "9"}, {"48.19", "58.41", "73.4", "8.00", "7.00", "9"});
        row("12", {"48.19", "", "73.4", "", "", "9"}, {"48.19", "58.41", "73.4", "8.00", "7.00", "9"});
        row("13", {"48.19", "", "73.4", "", "7", ""}, {"48.19", "58.41", "73.4", "8.00", "7", "9.00"});
        row("14", {"", "58.41", "", "8", "7", ""}, {"48.19", "58.41", "73.4", "8", "7", "9.00"});
        row("15", {"48.19", "", "", "8", "7", ""}, {"48.19", "58.41", "73.4", "8", "7", "9.00"});
        row("16", {"", "", "73.4", "", "7", "9"}, {"48.19", "58.41", "73.4", "8.00", "7", "9"});
        row("17", {"48.19", "", "", "", "7", "9"}, {"48.19", "58.41", "73.40", "8.00", "7", "9"});
        row("18", {"", "", "73.4", "8", "", "9"}, {"48.19", "58.41", "73.4", "8", "7.00", "9"});
        // Here C is computed as 73.39 and A is what is left: 180 − 58.41 − 73.39 = 48.2, in
        // shortest form.
        row("19", {"", "58.41", "", "8", "", "9"}, {"48.2", "58.41", "73.39", "8", "7.00", "9"});

        row("equilateral from two sides and the angle between", {"", "60", "", "", "10", "10"},
            {"60", "60", "60.00", "10.00", "10", "10"});
        // C is 180 − 50 − 60 = 70; b = 1000 × sin 60 / sin 50 = 1130.52 and c = 1000 × sin 70 /
        // sin 50 = 1226.68, both written grouped.
        row("two angles and a side, grouped sides", {"50", "60", "", "", "1000", ""},
            {"50", "60", "70", "1,130.52", "1000", "1,226.68"});
        // sin A = 3 × sin 20 / 5 ≈ 0.205 gives the acute A 11.84, and C = 180 − 20 − 11.84 =
        // 148.16 is obtuse.
        row("the principal solution may be obtuse", {"", "20", "", "5", "3", ""},
            {"11.84", "20", "148.16", "5", "3", "7.71"});
        row("only two angles", {"60", "60", "", "", "", ""}, {"60", "60", "60", "0.00", "0.00", ""});
        row("only the base", {"", "", "", "", "5", ""}, {"", "", "", "5.00", "5", ""});
        row("all empty", {"", "", "", "", "", ""}, {"", "", "", "0.00", "", ""});
        row("four typed", {"1", "", "", "8", "7", "9"}, {"1", "", "", "8", "7", "9"});
        row("three angles", {"60", "60", "60", "", "", ""}, {"60", "60", "60", "", "", ""});

        // No such triangle: nothing is written.
        row("sine of the sought angle above 1", {"", "40", "", "3", "5", ""}, {"", "40", "", "3", "5", ""});
        row("flat", {"", "", "", "4", "3", "7"}, {"", "", "", "4", "3", "7"});
        row("known angles sum to 180", {"100", "80", "", "", "", "5"}, {"100", "80", "", "", "", "5"});
        row("known angles sum past 180", {"100", "90", "", "", "", "5"}, {"100", "90", "", "", "", "5"});
        row("included angle of 180", {"", "180", "", "", "5", "5"}, {"", "180", "", "", "5", "5"});
        // sin A = 5 × sin 100 / 4.95 ≈ 0.995 gives A ≈ 84.13, and 100 + 84.13 leaves no third
        // angle.
        row("no room for the third angle", {"", "100", "", "4.95", "5", ""},
            {"", "100", "", "4.95", "5", ""});

        // Never a negative angle or side: just below 180 degrees the sine stays positive, and an
        // angle left over beside a rounded one is at least 0.
        row("angle a hair below 180", {"0", "179.99999999999997", "", "", "", "1"},
            {"0", "179.99999999999997", "2.8421709430404E-14", "1.00", "0.00", "1"});
        row("angle a hair below 180 leaves no room", {"", "179.99999999999997", "", "1", "1E14", ""},
            {"", "179.99999999999997", "", "1", "1E14", ""});
        // B shows as 0.01, and C = 180 − 179.994 − 0.01 = −0.004 is held at 0, so no negative
        // angle is written.
        row("rounded angle beside a known one", {"179.994", "", "", "5.67", "", "1"},
            {"179.994", "0.01", "0", "5.67", "6.67", "1"});

        // A side of 0 beside the known angle: the third side, then the error.
        row("side 0 beside the angle", {"", "", "40", "0", "5", ""}, {"", "", "40", "0", "5", "5.00"});
    }
    void cases()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QCOMPARE(solved(generalTable(), typed), shown);
    }

    // The obtuse flags: A, B, C.
    void obtuseChoice_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("flagA");
        QTest::addColumn<bool>("flagB");
        QTest::addColumn<bool>("flagC");
        QTest::addColumn<QStringList>("shown");
        auto row = [](const char* name, QStringList in, bool fa, bool fb, bool fc, QStringList out) {
            QTest::newRow(name) << in << fa << fb << fc << out;
        };
        // sin B = 9 × sin 30 / 5 = 0.9 fits 64.16 and 115.84; the B flag picks the obtuse one, and
        // C and c follow from it.
        row("15 with B obtuse", {"30", "", "", "9", "5", ""}, false, true, false,
            {"30", "115.84", "34.16", "9", "5", "5.61"});
        row("15 acute", {"30", "", "", "9", "5", ""}, false, false, false,
            {"30", "64.16", "85.84", "9", "5", "9.97"});
        row("18 with B obtuse", {"", "", "30", "9", "", "5"}, false, true, false,
            {"34.16", "115.84", "30", "9", "5.61", "5"});
        // Case 14 solves for A, so only A's flag counts and the set B flag changes nothing.
        row("14 finds A, whose flag is off", {"", "30", "", "5", "9", ""}, false, true, false,
            {"64.16", "30", "85.84", "5", "9", "9.97"});
        row("14 with A obtuse", {"", "30", "", "5", "9", ""}, true, false, false,
            {"115.84", "30", "34.16", "5", "9", "5.61"});
        row("19 with C obtuse", {"", "30", "", "5", "", "9"}, false, false, true,
            {"34.16", "30", "115.84", "5", "5.61", "9"});
        // An obtuse B of 163.87 would push 30 + 163.87 past 180, so the acute 16.13 is used even
        // with the flag on.
        row("obtuse B leaves no third angle: the acute one", {"30", "", "", "5", "9", ""}, false, true,
            false, {"30", "16.13", "133.87", "5", "9", "12.98"});
        row("no triangle whatever the flag", {"30", "", "", "10", "5", ""}, false, true, false,
            {"30", "", "", "10", "5", ""});
        // C is what is left of the rounded angles: 180 − 28.96 − 122.09 = 28.95, though sides a
        // and c are both 4.
        row("three sides need no choice", {"", "", "", "7", "4", "4"}, true, true, true,
            {"28.96", "122.09", "28.95", "7", "4", "4"});
    }
    void obtuseChoice()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, flagA);
        QFETCH(bool, flagB);
        QFETCH(bool, flagC);
        QFETCH(QStringList, shown);
        QCOMPARE(solved(generalTable(), typed, {flagA, flagB, flagC}), shown);
    }
};

// The solvers over texts in the user's own number format: a typed measure reads as the number
// meant, and every text a step writes reads back as the value shown, in every locale Qt knows.
class TriangleLocaleTest : public QObject {
    Q_OBJECT
private slots:
    void sameTriangleInEveryLocale_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("flagB");
        QTest::addColumn<QStringList>("typed"); // as written in the United States
        QTest::addColumn<QStringList>("shown");
        auto row = [](const char* name, bool right, bool flagB, QStringList in, QStringList out) {
            QTest::newRow(name) << right << flagB << in << out;
        };
        // The typed leg is in grouped form, so in each locale it must read as 3000 and not stop at
        // its group separator.
        row("right: grouped leg, the other leg read back in full", true, false,
            {"", "", "3,000.00", "", "45"}, {"4,242.64", "3,000.00", "3,000.00", "45.00", "45"});
        row("right: top angle from the legs as shown", true, false, {"10", "", "", "", "30"},
            {"10", "5.00", "8.66", "60.00", "30"});
        row("right: decimal legs", true, false, {"", "2.5", "6", "", ""},
            {"6.50", "2.5", "6", "67.38", "22.62"});
        row("general: three sides, the third angle read back", false, false, {"", "", "", "8", "7", "9"},
            {"48.19", "58.41", "73.4", "8", "7", "9"});
        row("general: grouped decimal side", false, false, {"50", "60", "", "", "1,000.50", ""},
            {"50", "60", "70", "1,131.08", "1,000.50", "1,227.29"});
        // sin B = 9 × sin 30 / 5.5 ≈ 0.818 fits 54.90 or 125.10; with the B flag, C = 180 − 30 −
        // 125.10 = 24.9 from the shown angles.
        row("general: obtuse angle read back", false, true, {"30", "", "", "9", "5.5", ""},
            {"30", "125.10", "24.9", "9", "5.5", "4.63"});
        // C ≈ 2.8 × 10^-14 is too small for two decimals, so it is written in exponent form, and
        // that text must read back in every locale.
        row("general: a third angle in exponent form", false, false,
            {"0", "179.99999999999997", "", "", "", "1"},
            {"0", "179.99999999999997", "2.8421709430404E-14", "1.00", "0.00", "1"});
    }
    void sameTriangleInEveryLocale()
    {
        QFETCH(bool, right);
        QFETCH(bool, flagB);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        const Table& table = right ? rightTable() : generalTable();
        // The row is first checked as written, before the locale loop.
        QCOMPARE(solved(table, typed, {false, flagB, false}), shown);

        // Puts the United States default back when the function returns, also on the early return
        // of a failed QVERIFY2, so later rows and tests start from it.
        struct Restore {
            ~Restore() { QLocale::setDefault(usEnglish); }
        } restore;
        int checked = 0;
        for (const QLocale& l :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            QLocale::setDefault(l);
            // Typed and expected texts are both rewritten into the locale's own form, so the
            // solver sees what a user of that locale would type.
            const QStringList in = inDefaultLocale(typed);
            const QStringList want = inDefaultLocale(shown);
            const QStringList got = solved(table, in, {false, flagB, false});
            QVERIFY2(got == want, qPrintable(QStringLiteral("%1: [%2] gave [%3], not [%4]")
                                                 .arg(l.name(), in.join(u'|'), got.join(u'|'),
                                                      want.join(u'|'))));
            ++checked;
        }
        // Guards against a locale list so short that the loop would prove little.
        QVERIFY(checked > 100);
    }
};

NUMBRELLA_TEST(AngleHelpersTest)
NUMBRELLA_TEST(RightTriangleTest)
NUMBRELLA_TEST(GeneralTriangleTest)
NUMBRELLA_TEST(TriangleLocaleTest)
#include "triangle_test.moc"

