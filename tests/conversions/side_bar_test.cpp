// The side-bar entries of the conversion windows open their window.
#include "support/harness.h"
#include "conversions/forms.h"
#include "shell/forms.h"
#include "support/testmain.h"

using namespace testsupport;

class ConversionSideBarTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function and before each data row, so settings saved
    // while one row runs cannot change what the next row sees.
    void init() { clearSettings(); }

    void entries_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        // Each row gives the side bar to open, the label text to click on it, and the object name
        // of the window that click must show. The measurement and mass bars each carry three
        // entries.
        QTest::newRow("squared") << SideBars::measurement << "Squared Measurement  " << SquareMeasure::form;
        QTest::newRow("cubic") << SideBars::measurement << "Cubic Measurement" << CubicMeasure::form;
        QTest::newRow("liquids") << SideBars::measurement << "Liquids" << Liquids::form;
        QTest::newRow("english") << SideBars::englishMetric << "English to Metric" << EnglishToMetric::form;
        QTest::newRow("metric") << SideBars::englishMetric << "Metric to English" << MetricToEnglish::form;
        QTest::newRow("computer") << SideBars::computer << "Conversions" << ComputerUnits::form;
        QTest::newRow("weight") << SideBars::mass << "Weight by Volume" << WeightByVolume::form;
        QTest::newRow("volume") << SideBars::mass << "Volume by Weight" << VolumeByWeight::form;
        QTest::newRow("fish") << SideBars::mass << "Fish Weight" << FishWeight::form;
    }
    void entries()
    {
        QFETCH(QString, bar);
        QFETCH(QString, entry);
        QFETCH(QString, form);
        Program p;
        // The label is looked up inside the widget that p.open returns for the bar, and then
        // clicked. The window is then found by object name.
        click(sideBarLabel(p.open(bar), entry));
        QWidget* w = p.find(form);
        // A null window fails the row here, so isVisible below never runs on a null pointer.
        QVERIFY(w);
        QVERIFY(w->isVisible());
    }
};
NUMBRELLA_TEST(ConversionSideBarTest)
#include "side_bar_test.moc"
