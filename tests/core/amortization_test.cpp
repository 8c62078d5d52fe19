// The amortization schedule: payment by payment in cents, checked against a schedule worked out
// here on its own (long double, the textbook payment formula), and against figures of a bank's
// schedule for the same loans.
#include "core/amortization.h"
#include "outcome.h"
#include "support/testmain.h"

#include <cmath>

using namespace calc;
using coretest::outcome;

namespace {

// A schedule worked out without core: the payment P i / (1 - (1 + i)^-n) rounded to the cent,
// each period's interest on the balance rounded to the cent, and the last payment, or the first
// that the level payment would overpay, paying off what is owed.
QList<ScheduledPayment> independentSchedule(double principal, double rate, double perYear, double years)
{
    const long double i = (long double)rate / 100.0L / perYear;
    const long double n = (long double)years * perYear;
    const long double level = principal * i / (1.0L - std::pow(1.0L + i, -n));
    const qint64 payment = std::llround(level * 100.0L);
    qint64 balance = std::llround(principal * 100.0L);
    const int last = int(std::ceil(n - 1e-9L));
    QList<ScheduledPayment> out;
    for (int k = 1; k <= last; ++k) {
        const qint64 interest = std::llround(balance * i);
        const bool payOff = k == last || balance + interest <= payment;
        const qint64 paid = payOff ? balance + interest : payment;
        balance -= paid - interest;
        out.append({k, int(std::ceil(k / perYear - 1e-9)), paid, interest, paid - interest, balance});
        if (payOff)
            break;
    }
    return out;
}

} // namespace

class AmortizationTest : public QObject {
    Q_OBJECT
private slots:
    void schedule_data()
    {
        QTest::addColumn<double>("principal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("perYear");
        QTest::addColumn<double>("years");
        QTest::addColumn<int>("rows");
        // In cents: the first payment's payment, interest, principal, balance; the last payment;
        // the schedule's total of payments; its total less the window's Total Due.
        QTest::addColumn<QList<qint64>>("first");
        QTest::addColumn<qint64>("lastPayment");
        QTest::addColumn<qint64>("totalDue");
        QTest::addColumn<qint64>("dueDifference");

        // The window shows 360 payments of $1,580.17, Total Due $568,861.22: the rounded
        // payment leaves $1,580.55 for the last.
        QTest::newRow("30 years monthly") << 250000.0 << 6.5 << 12.0 << 30.0 << 360
                                          << QList<qint64>{158017, 135417, 22600, 24977400} << qint64(158055)
                                          << qint64(56886158) << qint64(36);
        // $728.97 rounds the payment up: the last is $10.46 smaller.
        QTest::newRow("30 years, 26 a year") << 250000.0 << 6.5 << 26.0 << 30.0 << 780
                                             << QList<qint64>{72897, 62500, 10397, 24989603} << qint64(71851)
                                             << qint64(56858614) << qint64(-702);
        QTest::newRow("one year") << 1000.0 << 12.0 << 12.0 << 1.0 << 12
                                  << QList<qint64>{8885, 1000, 7885, 92115} << qint64(8884) << qint64(106619)
                                  << qint64(0);
        // The level payment pays the balance to 0 exactly: nothing to adjust, nothing differs.
        QTest::newRow("last payment like the others") << 1300.0 << 5.0 << 12.0 << 1.0 << 12
                                                       << QList<qint64>{11129, 542, 10587, 119413} << qint64(11129)
                                                       << qint64(133548) << qint64(0);
        // Nothing adjusted, yet the window's total of the unrounded payment is a cent more.
        QTest::newRow("totals differ by the payment's rounding")
            << 1300.0 << 7.0 << 12.0 << 3.0 << 36 << QList<qint64>{4014, 758, 3256, 126744} << qint64(4014)
            << qint64(144504) << qint64(-1);
        // 27.6 payments: the 28th is a part payment.
        QTest::newRow("fractional count") << 10000.0 << 6.0 << 12.0 << 2.3 << 28
                                          << QList<qint64>{38880, 5000, 33880, 966120} << qint64(23343)
                                          << qint64(1073103) << qint64(23);
        // The payment rounded up from $0.4458 to $0.45 pays the loan off 3 payments early.
        QTest::newRow("paid off early") << 100.0 << 3.0 << 26.0 << 10.0 << 257
                                        << QList<qint64>{45, 12, 33, 9967} << qint64(39) << qint64(11559)
                                        << qint64(-22);
    }
    void schedule()
    {
        QFETCH(double, principal);
        QFETCH(double, rate);
        QFETCH(double, perYear);
        QFETCH(double, years);
        QFETCH(int, rows);
        QFETCH(QList<qint64>, first);
        QFETCH(qint64, lastPayment);
        QFETCH(qint64, totalDue);
        QFETCH(qint64, dueDifference);

        const Amortization a = amortization(principal, rate, perYear, years);
        QCOMPARE(a.payments.size(), rows);
        const ScheduledPayment& p1 = a.payments.first();
        QCOMPARE((QList<qint64>{p1.payment, p1.interest, p1.principal, p1.balance}), first);
        QCOMPARE(a.payments.last().payment, lastPayment);
        QCOMPARE(a.lastAdjusted(), lastPayment != first[0]);
        QCOMPARE(a.payments.last().balance, qint64(0));
        QCOMPARE(a.total.payment, totalDue);
        QCOMPARE(a.dueDifference, dueDifference);
        // The window's interest is its total due less the same principal.
        QCOMPARE(a.interestDifference, dueDifference);
        QCOMPARE(a.total.principal, a.principal);
        QCOMPARE(a.total.interest, a.total.payment - a.principal);
        QCOMPARE(a.payments, independentSchedule(principal, rate, perYear, years));

        // Each year's subtotal adds up its payments; the years add up to the totals.
        ScheduleSum years_{};
        int next = 1;
        for (const ScheduleSum& y : a.years) {
            QCOMPARE(y.firstPayment, next);
            qint64 paid = 0, interest = 0, repaid = 0;
            for (int k = y.firstPayment; k <= y.lastPayment; ++k) {
                const ScheduledPayment& p = a.payments[k - 1];
                QCOMPARE(p.year, y.year);
                paid += p.payment;
                interest += p.interest;
                repaid += p.principal;
            }
            QCOMPARE((QList<qint64>{y.payment, y.interest, y.principal, y.balance}),
                     (QList<qint64>{paid, interest, repaid, a.payments[y.lastPayment - 1].balance}));
            years_.payment += y.payment;
            years_.interest += y.interest;
            next = y.lastPayment + 1;
        }
        QCOMPARE(next, rows + 1);
        QCOMPARE(a.years.size(), int(std::ceil(rows / perYear)));
        QCOMPARE(years_.payment, a.total.payment);
        QCOMPARE(years_.interest, a.total.interest);
    }

    // A year of 26 payments: the subtotal rows split the 780 payments 26 to a year.
    void yearsOfTheLoan()
    {
        const Amortization a = amortization(250000.0, 6.5, 26.0, 30.0);
        QCOMPARE(a.years.size(), 30);
        QCOMPARE(a.years[0].lastPayment, 26);
        QCOMPARE(a.years[1].firstPayment, 27);
        QCOMPARE(a.years.last().year, 30);
        QCOMPARE(a.total.year, 0);
        QCOMPARE(a.total.firstPayment, 1);
        QCOMPARE(a.total.lastPayment, 780);
    }

    // A loan owed the other way is the mirror image of its positive twin.
    void negativePrincipal()
    {
        const Amortization plus = amortization(250000.0, 6.5, 12.0, 30.0);
        const Amortization minus = amortization(-250000.0, 6.5, 12.0, 30.0);
        QCOMPARE(minus.payments.size(), plus.payments.size());
        for (int k : {0, 1, 359}) {
            const ScheduledPayment& p = plus.payments[k];
            const ScheduledPayment& m = minus.payments[k];
            QCOMPARE((QList<qint64>{m.payment, m.interest, m.principal, m.balance}),
                     (QList<qint64>{-p.payment, -p.interest, -p.principal, -p.balance}));
        }
        QCOMPARE(minus.dueDifference, -plus.dueDifference);
        QVERIFY(minus.lastAdjusted());
    }

    // No schedule where the window has no payment, nor one too long or too large to list: the
    // input to blame (0 principal, 1 rate, 2 payments per year, 3 years) and the error.
    void noSchedule_data()
    {
        QTest::addColumn<double>("principal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("perYear");
        QTest::addColumn<double>("years");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0 %, as the window") << 1000.0 << 0.0 << 12.0 << 1.0 << "input 1, error 11";
        QTest::newRow("no years") << 1000.0 << 8.0 << 12.0 << 0.0 << "input 3, error 11";
        QTest::newRow("no payments per year") << 1000.0 << 8.0 << 0.0 << 5.0 << "input 2, error 11";
        QTest::newRow("negative years") << 1000.0 << 8.0 << 12.0 << -5.0 << "input 3, error 11";
        QTest::newRow("negative payments per year") << 1000.0 << 8.0 << -12.0 << -5.0 << "input 2, error 11";
        QTest::newRow("more payments than a schedule lists") << 1000.0 << 8.0 << 365.0 << 60.0 << "input 3, error 6";
        QTest::newRow("an amount beyond the cents") << 1e14 << 8.0 << 12.0 << 30.0 << "input 0, error 6";
        QTest::newRow("the most payments") << 1000.0 << 8.0 << 400.0 << 50.0 << "ok";
    }
    void noSchedule()
    {
        QFETCH(double, principal);
        QFETCH(double, rate);
        QFETCH(double, perYear);
        QFETCH(double, years);
        QFETCH(QString, expected);
        QCOMPARE(outcome([&] { amortization(principal, rate, perYear, years); }), expected);
    }

    void cents_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("exact") << 1580.17 << qint64(158017);
        // 568861.225 is a hair below in binary; shown to 15 digits it rounds up, as the window.
        QTest::newRow("half a cent") << 568861.225 << qint64(56886123);
        QTest::newRow("negative half") << -0.005 << qint64(-1);
        QTest::newRow("15 digits") << 733.764573879378 << qint64(73376);
    }
    void cents()
    {
        QFETCH(double, amount);
        QFETCH(qint64, cents);
        QCOMPARE(toCents(amount), cents);
    }
};

NUMBRELLA_TEST(AmortizationTest)
#include "amortization_test.moc"
