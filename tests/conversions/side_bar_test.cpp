// The side-bar entries of the conversion windows: they open their window, and in Knowledge mode
// they show its help text.
#include "support/harness.h"
#include "support/testmain.h"

using namespace testsupport;

class ConversionSideBarTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void entries_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("example"); // a worked example the help text gives
        QTest::newRow("squared") << "Meas" << "Squared Measurement  " << "Form14" << "360.000";
        QTest::newRow("cubic") << "Meas" << "Cubic Measurement" << "Form13" << "0.999931";
        QTest::newRow("liquids") << "Meas" << "Liquids" << "Liquid" << "0.375";
        QTest::newRow("english") << "English" << "English to Metric" << "Form30" << "6.6241";
        QTest::newRow("metric") << "English" << "Metric to English" << "Form31" << "2,204.5855";
        QTest::newRow("computer") << "Computer" << "Conversions" << "CompFrm" << "2,861.023";
        QTest::newRow("weight") << "Mass" << "Weight by Volume" << "Form28" << "124.800";
        QTest::newRow("volume") << "Mass" << "Volume by Weight" << "Form9" << "2769.2928";
        QTest::newRow("fish") << "Mass" << "Fish Weight" << "Form26" << "4.67";
    }
    void entries()
    {
        QFETCH(QString, bar);
        QFETCH(QString, entry);
        QFETCH(QString, form);
        QFETCH(QString, example);
        Program p;
        click(sideBarLabel(p.open(bar), entry));
        QWidget* w = p.find(form);
        QVERIFY(w);
        QVERIFY(w->isVisible());

        p.choose("mnuKhome");
        click(sideBarLabel(p.open(bar), entry));
        const QString help = text(get<QWidget>(p.find("Khome"), "Text1"));
        QVERIFY2(help.contains(example), qPrintable(help.left(200)));
    }
};
NUMBRELLA_TEST(ConversionSideBarTest)
#include "side_bar_test.moc"
