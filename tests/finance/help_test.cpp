// The help texts of the finance side-bar entries ship beside the program, readable as plain text.
#include "support/harness.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QFile>

using namespace testsupport;

class FinanceHelpTextTest : public QObject {
    Q_OBJECT
private slots:
    void help_text_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("mentions"); // a figure of its worked example
        QTest::newRow("Auto Costs") << "AutoCosts.ajs" << "$30,200.00";
        QTest::newRow("Actual Pay Rate") << "hour.ajs" << "$27.97";
        QTest::newRow("Wage Statistics") << "pay.ajs" << "31.650%";
        QTest::newRow("Home Value") << "remodel.ajs" << "$167,400.00";
        QTest::newRow("Sales Tax") << "tax.ajs" << "$21.19";
        QTest::newRow("Price Mark-Down") << "downPrice.ajs" << "$60.00";
        QTest::newRow("Home Loan") << "HomeLoanY.ajs" << "$733.76";
        QTest::newRow("Auto Loan") << "AutoLoanY.ajs" << "$318.34";
        QTest::newRow("Debt Indicator") << "debtAJS.ajs" << "Moderate";
        QTest::newRow("Download Time") << "download.ajs" << "88 minutes 53 seconds";
    }
    void help_text()
    {
        QFETCH(QString, file);
        QFETCH(QString, mentions);
        // The file is looked up in the directory of the running test executable, so each help text
        // must sit beside the binary; when open fails, the message is the full path that was
        // tried.
        QFile f(QCoreApplication::applicationDirPath() + u'/' + file);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QByteArray bytes = f.readAll();
        // Any byte other than CR, LF or printable ASCII fails, including tab, and any byte of 0x80
        // or above, whether char is signed or not.
        for (char c : bytes)
            QVERIFY2(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F), "plain ASCII text");
        QVERIFY(bytes.endsWith("\r\n"));
        // A bare LF is counted by the first count but not by the second, so any LF without a CR
        // before it makes the two counts differ.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n")); // CR LF line breaks only
        const qsizetype lines = bytes.count("\r\n");
        // The file must have 10 to 40 CR LF lines, and the actual count is printed when it does
        // not.
        QVERIFY2(lines >= 10 && lines <= 40, qPrintable(QString::number(lines)));
        // Decoding as Latin-1 is exact here because the loop above has already limited the bytes
        // to ASCII.
        QVERIFY(QString::fromLatin1(bytes).contains(mentions));
    }
};

NUMBRELLA_TEST(FinanceHelpTextTest)
#include "help_test.moc"
