// The side-bar entries of the conversion windows open their window.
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
        QTest::newRow("squared") << "Meas" << "Squared Measurement  " << "Form14";
        QTest::newRow("cubic") << "Meas" << "Cubic Measurement" << "Form13";
        QTest::newRow("liquids") << "Meas" << "Liquids" << "Liquid";
        QTest::newRow("english") << "English" << "English to Metric" << "Form30";
        QTest::newRow("metric") << "English" << "Metric to English" << "Form31";
        QTest::newRow("computer") << "Computer" << "Conversions" << "CompFrm";
        QTest::newRow("weight") << "Mass" << "Weight by Volume" << "Form28";
        QTest::newRow("volume") << "Mass" << "Volume by Weight" << "Form9";
        QTest::newRow("fish") << "Mass" << "Fish Weight" << "Form26";
    }
    void entries()
    {
        QFETCH(QString, bar);
        QFETCH(QString, entry);
        QFETCH(QString, form);
        Program p;
        click(sideBarLabel(p.open(bar), entry));
        QWidget* w = p.find(form);
        QVERIFY(w);
        QVERIFY(w->isVisible());
    }
};
NUMBRELLA_TEST(ConversionSideBarTest)
#include "side_bar_test.moc"
