// Number to binary, the prime test and percentages, driven as a user does.
#include "support/harness.h"
#include "support/testmain.h"

#include <QPushButton>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <memory>

using namespace testsupport;

namespace {
// Clicks a button; a message box it shows is read and closed. Returns the box's text and icon,
// or an empty text when no box came up.
struct Shown {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};
Shown clickReadingBox(QAbstractButton* b)
{
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.text = box->text();
            shown.icon = box->icon();
            box->accept();
        }
    });
    click(b);
    settle();
    return shown;
}
} // namespace

class ToolsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> p;

private slots:
    void initTestCase()
    {
        clearSettings();
        p = std::make_unique<Program>();
    }
    void cleanupTestCase() { p.reset(); }

    // Each row starts from the binary text of 5.
    void binary_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("binary");
        QTest::addColumn<bool>("refused");
        QTest::newRow("0 despite the caption") << "0" << "00000000" << false;
        QTest::newRow("1") << "1" << "00000001" << false;
        QTest::newRow("100") << "100" << "01100100" << false;
        QTest::newRow("128") << "128" << "10000000" << false;
        QTest::newRow("255") << "255" << "11111111" << false;
        QTest::newRow("blanks around") << " 7 " << "00000111" << false;
        QTest::newRow("-1 empties") << "-1" << "" << false;
        QTest::newRow("2.5 empties") << "2.5" << "" << false;
        QTest::newRow("256") << "256" << "00000101" << true;
        QTest::newRow("255.5") << "255.5" << "00000101" << true;
        QTest::newRow("empty") << "" << "00000101" << true;
        QTest::newRow("abc") << "abc" << "00000101" << true;
        QTest::newRow("7abc") << "7abc" << "00000101" << true;
    }
    void binary()
    {
        QFETCH(QString, entry);
        QFETCH(QString, binary);
        QFETCH(bool, refused);
        QWidget* w = p->choose("mnuBinary");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("frmBinary"));
        auto* find = get<QPushButton>(w, "Command1");
        type(get<QLineEdit>(w, "Text1"), "5");
        QCOMPARE(clickReadingBox(find).text, QString());
        QCOMPARE(text(get<QLabel>(w, "Label3")), QString("00000101"));

        type(get<QLineEdit>(w, "Text1"), entry);
        const Shown shown = clickReadingBox(find);
        QCOMPARE(shown.text, refused ? QString("Number too big!") : QString());
        if (refused)
            QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(text(get<QLabel>(w, "Label3")), binary);
        QCOMPARE(text(get<QLineEdit>(w, "Text1")), entry);
    }

    void binary_clear()
    {
        QWidget* w = p->open("frmBinary");
        type(get<QLineEdit>(w, "Text1"), "9");
        clickReadingBox(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLabel>(w, "Label3")), QString("00001001"));
        click(get<QPushButton>(w, "Command3"));
        QCOMPARE(text(get<QLineEdit>(w, "Text1")), QString());
        QCOMPARE(text(get<QLabel>(w, "Label3")), QString());
    }

    void prime_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("verdict");
        for (const char* n : {"2", "3", "5", "7", "97", "32749"})
            QTest::newRow(n) << "" << n << "prime";
        for (const char* n : {"4", "9", "91", "32767", "-32768"})
            QTest::newRow(n) << "" << n << "not prime";
        QTest::newRow("2.5 rounds to 2") << "" << "2.5" << "prime";
        QTest::newRow("3.5 rounds to 4") << "" << "3.5" << "not prime";
        QTest::newRow("7abc reads 7") << "" << "7abc" << "prime";
        // Below 2.
        for (const char* n : {"0", "1", "-7", "", "abc"})
            QTest::newRow(qPrintable(QStringLiteral("below 2: '%1'").arg(n))) << "7" << n << "not prime";
        // Beyond 16 bits the verdict stays.
        QTest::newRow("40000") << "7" << "40000" << "prime";
        QTest::newRow("32767.5") << "4" << "32767.5" << "not prime";
        QTest::newRow("-40000") << "7" << "-40000" << "prime";
    }
    void prime()
    {
        QFETCH(QString, before);
        QFETCH(QString, entry);
        QFETCH(QString, verdict);
        QWidget* w = p->choose("mnuPrime");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("frmPrime"));
        click(get<QPushButton>(w, "Command2"));
        QCOMPARE(text(get<QLabel>(w, "Label2")), QString());
        if (!before.isEmpty()) {
            type(get<QLineEdit>(w, "Text1"), before);
            click(get<QPushButton>(w, "Command1"));
        }
        type(get<QLineEdit>(w, "Text1"), entry);
        QElapsedTimer clock;
        clock.start();
        click(get<QPushButton>(w, "Command1"));
        QVERIFY2(clock.elapsed() < 250, "the prime test must answer at once");
        QCOMPARE(text(get<QLabel>(w, "Label2")), verdict);
    }

    void percentages_data()
    {
        QTest::addColumn<QStringList>("given");    // part, percent, whole
        QTest::addColumn<QStringList>("expected"); // after Find
        QTest::newRow("percent") << QStringList{"25", "", "200"} << QStringList{"25", "12.5", "200"};
        QTest::newRow("part") << QStringList{"", "15", "200"} << QStringList{"30", "15", "200"};
        QTest::newRow("whole") << QStringList{"30", "15", ""} << QStringList{"30", "15", "200"};
        QTest::newRow("only whole") << QStringList{"", "", "200"} << QStringList{"0", "0", "200"};
        QTest::newRow("only percent") << QStringList{"", "20", ""} << QStringList{"0", "20", "0"};
        QTest::newRow("only percent 0") << QStringList{"", "0", ""} << QStringList{"0", "0", ""};
        QTest::newRow("all three") << QStringList{"10", "10", "10"} << QStringList{"10", "10", "10"};
        QTest::newRow("only part") << QStringList{"25", "", ""} << QStringList{"25", "", ""};
        QTest::newRow("all empty") << QStringList{"", "", ""} << QStringList{"", "", ""};
        QTest::newRow("a blank is not empty") << QStringList{" ", "15", "200"}
                                              << QStringList{" ", "15", "200"};
        QTest::newRow("shortest text") << QStringList{"1", "", "3"}
                                       << QStringList{"1", "33.3333333333333", "3"};
    }
    void percentages()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, expected);
        QWidget* w = p->choose("mnuDudd");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("PercX"));
        const char* boxes[] = {"Text1", "Text3", "Text2"};
        for (int i = 0; i < 3; ++i)
            type(get<QLineEdit>(w, boxes[i]), given[i]);
        click(get<QPushButton>(w, "Command2"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(text(get<QLineEdit>(w, boxes[i])), expected[i]);
        click(get<QPushButton>(w, "Command1"));
        for (const char* b : boxes)
            QCOMPARE(text(get<QLineEdit>(w, b)), QString());
    }
};

NUMBRELLA_TEST(ToolsTest)
#include "tools_test.moc"
