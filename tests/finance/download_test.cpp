// Download times: the minute split as the window shows it.
#include "support/harness.h"
#include "support/testmain.h"
#include "entry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace testsupport;

class DownloadTimeTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void times_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("kilobytes");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::newRow("100 MB") << "100" << false << "Option1" << "" << "53";
        QTest::newRow("1000 MB") << "1000" << false << "Option1" << "8" << "53";
        QTest::newRow("10000 MB, grouped seconds") << "10000" << false << "Option1" << "88" << "53";
        QTest::newRow("450 MB, whole minutes") << "450" << false << "Option1" << "" << "240";
        QTest::newRow("112.5 MB, exactly a minute") << "112.5" << false << "Option1" << "" << "60";
        QTest::newRow("500 KB") << "500" << true << "Option1" << "" << "0.260416666666667";
        QTest::newRow("1000000 KB") << "1000000" << true << "Option1" << "8" << "40";
        QTest::newRow("3750 MB at 50 Mbps, whole minutes") << "3750" << false << "Option2" << "" << "600";
        QTest::newRow("4000 MB at 100 Mbps") << "4000" << false << "Option3" << "5" << "20";
        QTest::newRow("1 GB at 150 Mbps") << "1024" << false << "Option4" << "" << "55";
        QTest::newRow("60000 MB at 1 Gbps") << "60000" << false << "Option5" << "" << "480";
        QTest::newRow("empty size") << "" << false << "Option5" << "" << "0";
    }
    void times()
    {
        QFETCH(QString, size);
        QFETCH(bool, kilobytes);
        QFETCH(QString, speed);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        Program p;
        QWidget* w = p.choose("mnuDownTime");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("DLtime"));
        type(get<QLineEdit>(w, "Text1"), size);
        if (kilobytes)
            click(get<QCheckBox>(w, "Check1"));
        click(get<QRadioButton>(w, speed));
        QCOMPARE(text(get<QLineEdit>(w, "Text3")), minutes);
        QCOMPARE(text(get<QLineEdit>(w, "Text2")), seconds);
    }

    // The seconds are split off whatever the locale writes as its decimal separator.
    void split_in_comma_locale()
    {
        LocaleScope guard(QLocale(QLocale::German, QLocale::Germany));
        Program p;
        QWidget* w = p.open("DLtime");
        type(get<QLineEdit>(w, "Text1"), "1000000");
        click(get<QCheckBox>(w, "Check1"));
        click(get<QRadioButton>(w, "Option1"));
        QCOMPARE(text(get<QLineEdit>(w, "Text3")), QString("8"));
        QCOMPARE(text(get<QLineEdit>(w, "Text2")), QString("40"));
        type(get<QLineEdit>(w, "Text1"), "10000000");
        click(get<QRadioButton>(w, "Option1")); // 5208,33... seconds
        QCOMPARE(text(get<QLineEdit>(w, "Text3")), QString("86"));
        QCOMPARE(text(get<QLineEdit>(w, "Text2")), QString("48"));
    }

    void unit_boxes_and_clear()
    {
        Program p;
        QWidget* w = p.open("DLtime");
        auto* kb = get<QCheckBox>(w, "Check1");
        auto* mb = get<QCheckBox>(w, "Check2");
        QVERIFY(!kb->isChecked());
        QVERIFY(mb->isChecked());
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!get<QRadioButton>(w, QStringLiteral("Option%1").arg(i))->isChecked());

        click(kb);
        QVERIFY(!mb->isEnabled());
        QVERIFY(mb->isChecked());
        click(kb);
        QVERIFY(mb->isEnabled());
        click(mb); // both cleared: the size still counts as megabytes
        QVERIFY(!mb->isChecked());
        type(get<QLineEdit>(w, "Text1"), "100");
        click(get<QRadioButton>(w, "Option1"));
        QCOMPARE(text(get<QLineEdit>(w, "Text2")), QString("53"));


        click(get<QPushButton>(w, "Command1"));
        for (const char* box : {"Text1", "Text2", "Text3"})
            QCOMPARE(text(get<QLineEdit>(w, box)), QString());
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!get<QRadioButton>(w, QStringLiteral("Option%1").arg(i))->isChecked());
        QVERIFY(!mb->isChecked()); // the unit boxes stay as they were
    }

    // While a speed is chosen the time follows the size as it is typed and the unit as it is
    // ticked; with none chosen (at load, after Clear) typing shows nothing.
    void time_follows_size_and_unit()
    {
        Program p;
        QWidget* w = p.open("DLtime");
        auto* size = get<QLineEdit>(w, "Text1");
        type(size, "1000");
        QCOMPARE(shown(w, {"Text3", "Text2"}), (QStringList{"", ""}));
        click(get<QRadioButton>(w, "Option1"));
        QCOMPARE(shown(w, {"Text3", "Text2"}), (QStringList{"8", "53"}));
        type(size, "200"); // 106.67 seconds, shown as 107
        QCOMPARE(shown(w, {"Text3", "Text2"}), (QStringList{"1", "47"}));
        QTest::keyClick(size, Qt::Key_Backspace); // 20
        QCOMPARE(shown(w, {"Text3", "Text2"}), (QStringList{"", "11"}));
        click(get<QCheckBox>(w, "Check1")); // 20 kilobytes
        QCOMPARE(shown(w, {"Text3", "Text2"}), (QStringList{"", "0.0104166666666667"}));
        click(get<QCheckBox>(w, "Check1"));
        QCOMPARE(shown(w, {"Text3", "Text2"}), (QStringList{"", "11"}));
        click(get<QRadioButton>(w, "Option5"));
        QCOMPARE(shown(w, {"Text3", "Text2"}), (QStringList{"", "0"}));

        click(get<QPushButton>(w, "Command1"));
        type(size, "1000");
        QCOMPARE(shown(w, {"Text3", "Text2"}), (QStringList{"", ""}));
        click(get<QCheckBox>(w, "Check1"));
        QCOMPARE(shown(w, {"Text3", "Text2"}), (QStringList{"", ""}));
    }
};

NUMBRELLA_TEST(DownloadTimeTest)
#include "download_test.moc"
