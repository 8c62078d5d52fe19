// Download times: the minute split as the window shows it.
#include "support/harness.h"
#include "finance/forms.h"
#include "support/testmain.h"
#include "entry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace testsupport;

// Drives the download time window through its widgets and checks the texts it puts in the minutes
// and seconds boxes, naming every control by the constants of DownloadTime.
class DownloadTimeTest : public QObject {
    Q_OBJECT
private slots:
    // Qt runs init before every test function, so each one starts from cleared settings.
    void init() { clearSettings(); }

    // Each row gives the size text, whether kilobytes is ticked, the speed button to click, and
    // the exact minutes and seconds texts expected; an empty minutes text means that box stays
    // blank.
    void times_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("kilobytes");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        // 100 MB is 800 megabits, 53.3 seconds at 15 Mbps: under a minute, so minutes stay blank
        // and seconds show 53.
        QTest::newRow("100 MB") << "100" << false << DownloadTime::mbps15 << ""
                                << "53";
        // 1000 MB take 533.3 seconds, 8.9 minutes, shown split as 8 minutes and 53 seconds.
        QTest::newRow("1000 MB") << "1000" << false << DownloadTime::mbps15 << "8"
                                 << "53";
        // 10000 MB take 5333.3 seconds, split as 88 minutes and 53 seconds.
        QTest::newRow("10000 MB, grouped seconds") << "10000" << false << DownloadTime::mbps15 << "88"
                                                   << "53";
        // 450 MB is 3600 megabits, exactly 240 seconds or 4 minutes; a whole number of minutes is
        // not split, so minutes stay blank and seconds show 240.
        QTest::newRow("450 MB, whole minutes") << "450" << false << DownloadTime::mbps15 << ""
                                               << "240";
        // 112.5 MB is 900 megabits, exactly 60 seconds, one whole minute, so again unsplit.
        QTest::newRow("112.5 MB, exactly a minute") << "112.5" << false << DownloadTime::mbps15 << ""
                                                    << "60";
        // A kilobyte is 1/1024 of a megabyte here: 500 KB is 4000/1024 megabits, 0.2604... seconds
        // at 15 Mbps, and the seconds box shows that fraction unrounded.
        QTest::newRow("500 KB") << "500" << true << DownloadTime::mbps15 << ""
                                << "0.260416666666667";
        // 1000000 KB is 976.5625 MB, 520.83 seconds, shown as 8 minutes and 40 seconds.
        QTest::newRow("1000000 KB") << "1000000" << true << DownloadTime::mbps15 << "8"
                                    << "40";
        // 3750 MB is 30000 megabits, exactly 600 seconds or 10 minutes at 50 Mbps, so unsplit.
        QTest::newRow("3750 MB at 50 Mbps, whole minutes") << "3750" << false << DownloadTime::mbps50 << ""
                                                           << "600";
        // 32000 megabits at 100 Mbps take 320 seconds, 5.33 minutes, not whole, so split as 5 and
        // 20.
        QTest::newRow("4000 MB at 100 Mbps") << "4000" << false << DownloadTime::mbps100 << "5"
                                             << "20";
        // 1024 MB is 8192 megabits, 54.6 seconds at 150 Mbps, shown rounded as 55.
        QTest::newRow("1 GB at 150 Mbps") << "1024" << false << DownloadTime::mbps150 << ""
                                          << "55";
        // 480000 megabits at 1000 Mbps take 480 seconds, exactly 8 minutes, so unsplit.
        QTest::newRow("60000 MB at 1 Gbps") << "60000" << false << DownloadTime::gbps1 << ""
                                            << "480";
        // An empty size computes as zero: seconds show 0 rather than staying blank.
        QTest::newRow("empty size") << "" << false << DownloadTime::gbps1 << ""
                                    << "0";
    }
    void times()
    {
        QFETCH(QString, size);
        QFETCH(bool, kilobytes);
        QFETCH(QString, speed);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        Program p;
        // Opens the window through its menu item, then checks by objectName that the item leads to
        // this window.
        QWidget* w = p.choose(DownloadTime::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(DownloadTime::form));
        // The speed is clicked last, after size and unit, because with no speed chosen the window
        // shows no time at all.
        type(get<QLineEdit>(w, DownloadTime::size), size);
        if (kilobytes)
            click(get<QCheckBox>(w, DownloadTime::kilobytes));
        click(get<QRadioButton>(w, speed));
        QCOMPARE(text(get<QLineEdit>(w, DownloadTime::minutes)), minutes);
        QCOMPARE(text(get<QLineEdit>(w, DownloadTime::seconds)), seconds);
    }

    // The seconds are split off whatever the locale writes as its decimal separator.
    void splitInCommaLocale()
    {
        // In German the decimal separator is a comma; 1000000 KB must still give 520.83 seconds
        // and the same 8 and 40 as the English row.
        LocaleScope guard(QLocale(QLocale::German, QLocale::Germany));
        Program p;
        QWidget* w = p.open(DownloadTime::form);
        type(get<QLineEdit>(w, DownloadTime::size), "1000000");
        click(get<QCheckBox>(w, DownloadTime::kilobytes));
        click(get<QRadioButton>(w, DownloadTime::mbps15));
        QCOMPARE(text(get<QLineEdit>(w, DownloadTime::minutes)), QString("8"));
        QCOMPARE(text(get<QLineEdit>(w, DownloadTime::seconds)), QString("40"));
        // The same speed stays chosen; clicking it again must give the new size's split, 86.8
        // minutes shown as 86 and 48.
        type(get<QLineEdit>(w, DownloadTime::size), "10000000");
        click(get<QRadioButton>(w, DownloadTime::mbps15)); // 5208,33... seconds
        QCOMPARE(text(get<QLineEdit>(w, DownloadTime::minutes)), QString("86"));
        QCOMPARE(text(get<QLineEdit>(w, DownloadTime::seconds)), QString("48"));
    }

    // Checks the starting state of the unit boxes and speeds, how ticking kilobytes locks the
    // megabyte box, and what Clear empties and keeps.
    void unitBoxesAndClear()
    {
        Program p;
        QWidget* w = p.open(DownloadTime::form);
        auto* kb = get<QCheckBox>(w, DownloadTime::kilobytes);
        auto* mb = get<QCheckBox>(w, DownloadTime::megabytes);
        QVERIFY(!kb->isChecked());
        QVERIFY(mb->isChecked());
        for (const char* speed : DownloadTime::speeds)
            QVERIFY(!get<QRadioButton>(w, speed)->isChecked());

        // Ticking kilobytes disables the megabyte box but leaves its tick, so that tick alone does
        // not say which unit is read.
        click(kb);
        QVERIFY(!mb->isEnabled());
        QVERIFY(mb->isChecked());
        click(kb);
        QVERIFY(mb->isEnabled());
        click(mb); // both cleared: the size still counts as megabytes
        QVERIFY(!mb->isChecked());
        type(get<QLineEdit>(w, DownloadTime::size), "100");
        click(get<QRadioButton>(w, DownloadTime::mbps15));
        // 53 is the megabyte answer for 100 at 15 Mbps, the same as the times row.
        QCOMPARE(text(get<QLineEdit>(w, DownloadTime::seconds)), QString("53"));

        // Clear must empty size, seconds and minutes and uncheck every speed.
        click(get<QPushButton>(w, DownloadTime::clear));
        for (const char* box : {DownloadTime::size, DownloadTime::seconds, DownloadTime::minutes})
            QCOMPARE(text(get<QLineEdit>(w, box)), QString());
        for (const char* speed : DownloadTime::speeds)
            QVERIFY(!get<QRadioButton>(w, speed)->isChecked());
        QVERIFY(!mb->isChecked()); // the unit boxes stay as they were
    }

    // While a speed is chosen the time follows the size as it is typed and the unit as it is
    // ticked; with none chosen (at load, after Clear) typing shows nothing.
    void timeFollowsSizeAndUnit()
    {
        Program p;
        QWidget* w = p.open(DownloadTime::form);
        auto* size = get<QLineEdit>(w, DownloadTime::size);
        type(size, "1000");
        QCOMPARE(shown(w, {DownloadTime::minutes, DownloadTime::seconds}), (QStringList{"", ""}));
        click(get<QRadioButton>(w, DownloadTime::mbps15));
        QCOMPARE(shown(w, {DownloadTime::minutes, DownloadTime::seconds}), (QStringList{"8", "53"}));
        type(size, "200"); // 106.67 seconds, shown as 107
        QCOMPARE(shown(w, {DownloadTime::minutes, DownloadTime::seconds}), (QStringList{"1", "47"}));
        QTest::keyClick(size, Qt::Key_Backspace); // 20
        // 20 MB is 160 megabits, 10.67 seconds at 15 Mbps, shown as 11.
        QCOMPARE(shown(w, {DownloadTime::minutes, DownloadTime::seconds}), (QStringList{"", "11"}));
        click(get<QCheckBox>(w, DownloadTime::kilobytes)); // 20 kilobytes
        // 20 KB is 160/1024 megabits, 0.0104... seconds, shown unrounded like the 500 KB row.
        QCOMPARE(shown(w, {DownloadTime::minutes, DownloadTime::seconds}), (QStringList{"", "0.0104166666666667"}));
        click(get<QCheckBox>(w, DownloadTime::kilobytes));
        // Unticking goes back to 20 MB and its 11 seconds without retyping the size.
        QCOMPARE(shown(w, {DownloadTime::minutes, DownloadTime::seconds}), (QStringList{"", "11"}));
        click(get<QRadioButton>(w, DownloadTime::gbps1));
        // At 1000 Mbps, 20 MB take 0.16 seconds, shown as 0.
        QCOMPARE(shown(w, {DownloadTime::minutes, DownloadTime::seconds}), (QStringList{"", "0"}));

        click(get<QPushButton>(w, DownloadTime::clear));
        type(size, "1000");
        // Clear unchecked the speed, so neither typing nor ticking the unit brings a time back.
        QCOMPARE(shown(w, {DownloadTime::minutes, DownloadTime::seconds}), (QStringList{"", ""}));
        click(get<QCheckBox>(w, DownloadTime::kilobytes));
        QCOMPARE(shown(w, {DownloadTime::minutes, DownloadTime::seconds}), (QStringList{"", ""}));
    }
};

NUMBRELLA_TEST(DownloadTimeTest)
#include "download_test.moc"
