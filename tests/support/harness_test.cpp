// A failed control lookup fails its test, not the program: the probe's report shows the failure
// with its message and place, the test function stopped there, and the run went on.
#include "support/testmain.h"

#include <QCoreApplication>
#include <QProcess>

class HarnessTest : public QObject {
    Q_OBJECT
    QString report_;
    int exitCode_ = -1;

private slots:
    void initTestCase()
    {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/harness_probe"),
                    QStringList());
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit); // no crash
        exitCode_ = probe.exitCode();
        report_ = QString::fromUtf8(probe.readAll());
    }

    void failedLookupIsOneFailure_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("message") << "FAIL!  : StoppingProbe::missingControl(first) no control "
                                    "named noSuchLabel in window";
        QTest::newRow("side bar") << "FAIL!  : StoppingProbe::missingSideBarEntry() no side-bar "
                                     "label \"No Such Entry\"";
        QTest::newRow("no window") << "FAIL!  : LastStopsProbe::last() no window to find the "
                                      "control anything in";
        QTest::newRow("before") << "PASS   : StoppingProbe::before()";
        QTest::newRow("after") << "PASS   : StoppingProbe::after()";
        QTest::newRow("class end") << "PASS   : StoppingProbe::cleanupTestCase()";
        QTest::newRow("next class") << "PASS   : NextClassProbe::runs()";
    }
    void failedLookupIsOneFailure()
    {
        QFETCH(QString, line);
        QVERIFY2(report_.contains(line), qPrintable(report_));
    }

    void failureNamesTheTestLine()
    {
        // The place is the lookup in the probe, not the harness.
        const qsizetype at = report_.indexOf(QStringLiteral("no control named noSuchLabel"));
        QVERIFY(at >= 0);
        QVERIFY2(report_.mid(at, 300).contains(QStringLiteral("harness_probe.cpp(23)")),
                 qPrintable(report_.mid(at, 300)));
    }

    void stoppedFunctionsGoNoFurther()
    {
        QVERIFY(!report_.contains(QStringLiteral("went on after")));
        // The stopped function's further rows are not run.
        QVERIFY(!report_.contains(QStringLiteral("missingControl(second)")));
        QVERIFY(report_.contains(QStringLiteral("probe: cleanupTestCase ran")));
        // Each stop is one failed test of its run.
        QCOMPARE(report_.count(QStringLiteral(" 1 failed,")), 3);
        QCOMPARE(report_.count(QStringLiteral(" 0 failed,")), 2);
        QCOMPARE(exitCode_, 1);
    }
};

NUMBRELLA_TEST(HarnessTest)
#include "harness_test.moc"
