// The prime test as a table over the whole 64-bit range, checked against a sieve for the small
// numbers; and the rounding of a typed number to a 64-bit whole number.
#include "core/prime.h"
#include "support/testmain.h"

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

Q_DECLARE_METATYPE(std::int64_t)

using calc::isPrime;
using calc::nearestWhole64;

class PrimeTest : public QObject {
    Q_OBJECT
private slots:
    void verdict_data()
    {
        QTest::addColumn<std::int64_t>("n");
        QTest::addColumn<bool>("prime");
        auto row = [](const char* name, std::int64_t n, bool prime) {
            QTest::newRow(name) << n << prime;
        };
        // Below 2: never prime.
        row("0", 0, false);
        row("1", 1, false);
        row("-2", -2, false);
        row("-7", -7, false);
        row("smallest 64-bit", std::numeric_limits<std::int64_t>::min(), false);
        // Primes, the small bases among them, and just past them.
        for (std::int64_t p : {2, 3, 5, 7, 37, 41, 43, 1601, 1607, 1693, 32749, 40009, 65537})
            QTest::newRow(qPrintable(QString::number(p))) << p << true;
        row("2^31 - 1", 2147483647LL, true);
        row("largest below 2^32", 4294967291LL, true);
        row("10^9 + 7", 1000000007LL, true);
        row("largest below 2^62", 4611686018427387847LL, true);
        row("2^61 - 1", 2305843009213693951LL, true);
        row("largest below 2^63", 9223372036854775783LL, true);
        // Composites: even, small factors, the first square beyond the trial division.
        for (std::int64_t c : {4, 9, 15, 91, 1681, 32767, 40000, 40007})
            QTest::newRow(qPrintable(QString::number(c))) << c << false;
        row("2^63 - 1", 9223372036854775807LL, false);
        row("2^63 - 2", 9223372036854775806LL, false);
        // Carmichael numbers: Fermat liars for every base prime to them.
        for (std::int64_t c : {561LL, 1105LL, 1729LL, 2465LL, 2821LL, 6601LL, 8911LL, 41041LL,
                               825265LL, 321197185LL, 5394826801LL, 232250619601LL,
                               9746347772161LL})
            QTest::newRow(qPrintable(QStringLiteral("Carmichael %1").arg(c))) << std::int64_t(c) << false;
        // The smallest strong pseudoprimes to the first 1, 2, ... 9 prime bases: each fools
        // every base before the next one.
        row("spsp(2)", 2047, false);
        row("spsp(2) 3277", 3277, false);
        row("spsp(2, 3)", 1373653, false);
        row("spsp(2, 3, 5)", 25326001, false);
        row("spsp(2..7)", 3215031751LL, false);
        row("spsp(2..11)", 2152302898747LL, false);
        row("spsp(2..13)", 3474749660383LL, false);
        row("spsp(2..17)", 341550071728321LL, false);
        row("spsp(2..23)", 3825123056546413051LL, false);
        // Squares of primes and products of two large primes.
        row("square of 2^31 - 1", 4611686014132420609LL, false);
        row("square of the largest prime below 2^31.5", 9223371994482243049LL, false);
        row("3037000453 x 3037000493", 9223371873002223329LL, false);
        row("(2^31 - 1) x 4294967291", 9223372021822390277LL, false);
    }
    void verdict()
    {
        QFETCH(std::int64_t, n);
        QFETCH(bool, prime);
        QCOMPARE(isPrime(n), prime);
    }

    // Every number below 2^20 against a sieve of Eratosthenes.
    void agreesWithASieve()
    {
        const std::int64_t limit = 1 << 20;
        std::vector<bool> composite(size_t(limit), false);
        for (std::int64_t i = 2; i * i < limit; ++i)
            if (!composite[size_t(i)])
                for (std::int64_t j = i * i; j < limit; j += i)
                    composite[size_t(j)] = true;
        for (std::int64_t n = 0; n < limit; ++n) {
            const bool expected = n >= 2 && !composite[size_t(n)];
            if (isPrime(n) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 is %2prime").arg(n).arg(expected ? "" : "not ")));
        }
    }

    // Numbers on both sides of 3,215,031,751, where the test changes from four bases to twelve,
    // against trial division.
    void agreesWithTrialDivision()
    {
        auto byTrial = [](std::int64_t n) {
            if (n < 2)
                return false;
            for (std::int64_t d = 2; d * d <= n; ++d)
                if (n % d == 0)
                    return false;
            return true;
        };
        std::mt19937_64 random(13);
        std::uniform_int_distribution<std::int64_t> pick(1 << 20, std::int64_t(1) << 34);
        for (int i = 0; i < 4000; ++i) {
            const std::int64_t n = i < 2000 ? pick(random) : 3215031751LL - 1000 + i - 2000;
            if (isPrime(n) != byTrial(n))
                QFAIL(qPrintable(QStringLiteral("%1 is %2prime").arg(n).arg(byTrial(n) ? "" : "not ")));
        }
    }

    // The exact text of a number (as parseValueText writes it) to the nearest 64-bit whole
    // number, halves to even; empty beyond the range.
    void nearestWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inRange");
        QTest::addColumn<std::int64_t>("whole");
        auto row = [](const char* text, std::int64_t whole) {
            QTest::newRow(text) << QString::fromLatin1(text) << true << whole;
        };
        auto beyond = [](const char* text) {
            QTest::newRow(text) << QString::fromLatin1(text) << false << std::int64_t(0);
        };
        row("0", 0);
        row("7", 7);
        row("-7", -7);
        row("2.5", 2);
        row("3.5", 4);
        row("-2.5", -2);
        row("-3.5", -4);
        row("0.5", 0);
        row("1.5", 2);
        row("2.5000001", 3);
        row("2.4999999", 2);
        row("0.49", 0);
        row("-0.5", 0);
        row(".5", 0);
        row("7.", 7);
        row("00012.5", 12);
        row("1e3", 1000);
        row("1.2345e3", 1234);
        row("1.23455e3", 1235);
        row("15e-1", 2);
        row("25e-6", 0);
        row("5e-1", 0);
        row("1e-400", 0);
        row("0e999999", 0);
        row("0.000e+50", 0);
        row("9223372036854775783", 9223372036854775783LL);
        row("9223372036854775783.4", 9223372036854775783LL);
        row("9223372036854775807", std::numeric_limits<std::int64_t>::max());
        row("9223372036854775806.5", 9223372036854775806LL);
        row("92233720368547758.07e2", std::numeric_limits<std::int64_t>::max());
        row("-9223372036854775808", std::numeric_limits<std::int64_t>::min());
        row("-9223372036854775808.5", std::numeric_limits<std::int64_t>::min());
        beyond("9223372036854775808");
        beyond("9223372036854775807.5");
        beyond("-9223372036854775808.51");
        beyond("-9223372036854775809");
        beyond("1e19");
        beyond("99999999999999999999");
        beyond("1e999999999999");
        beyond("");
        beyond("abc");
        beyond("1e");
    }
    void nearestWhole()
    {
        QFETCH(QString, text);
        QFETCH(bool, inRange);
        QFETCH(std::int64_t, whole);
        const std::optional<std::int64_t> n = nearestWhole64(text);
        QCOMPARE(n.has_value(), inRange);
        if (inRange)
            QCOMPARE(*n, whole);
    }
};

NUMBRELLA_TEST(PrimeTest)
#include "prime_test.moc"

using namespace calc;
