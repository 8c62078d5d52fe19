/*
 * Checks the electric-bill form: five current dial boxes, five previous dial boxes and a rate go
 * in, Find writes the cost and Clear empties everything. openMeter opens the form from its menu,
 * and typeDials types a list into consecutive dial boxes. The expected costs follow dial weights
 * of 10000, 1000, 100, 10 and 1: the current reading minus the previous one, times the rate, with
 * no wrap-around past 99999. Layout is checked through widget positions and a grab of the meter
 * picture.
 */
#include "support/harness.h"
#include "energy/forms.h"
#include "support/testmain.h"

#include <QPushButton>

#include "common/ui.h"

#include <QImage>

using namespace testsupport;

namespace {

QWidget* openMeter(Program& p)
{
    QWidget* w = p.choose(ElectricBill::menuItem);
    // A window that is not the electric-bill form gives null, so each test's QVERIFY catches it; a
    // null from choose stays null.
    if (w && w->objectName() != QLatin1String(ElectricBill::form))
        return nullptr;
    return w;
}

// first is 1-based: 1 starts at the current dials and 6 at the previous ones, so boxes[first + i -
// 1] covers indexes 0–4 or 5–9.
void typeDials(QWidget* w, int first, const QStringList& digits)
{
    for (int i = 0; i < digits.size(); ++i)
        type(get<QLineEdit>(w, ElectricBill::boxes[first + i - 1]), digits[i]);
}

} // namespace

class MeterTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void find_data()
    {
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QStringList>("previous");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("cost");
        const QStringList none{"", "", "", "", ""};
        // 12345 − 11987 = 358 units, × 0.085 = 30.43.
        QTest::newRow("worked example") << QStringList{"1", "2", "3", "4", "5"}
                                        << QStringList{"1", "1", "9", "8", "7"} << "0.085" << "$30.43";
        QTest::newRow("all empty") << none << none << "" << "$0.00";
        QTest::newRow("previous above current, no wrap-around")
            << QStringList{"1", "2", "3", "4", "5"} << QStringList{"1", "2", "3", "6", "1"} << "0.1"
            << "$-1.60";
        // 12 − 99990 = −99978, × 0.1 = −9,997.80: no wrap-around, and a negative cost keeps the
        // "$" before the minus sign.
        QTest::newRow("meter passed 99999") << QStringList{"0", "0", "0", "1", "2"}
                                            << QStringList{"9", "9", "9", "9", "0"} << "0.1" << "$-9,997.80";
        QTest::newRow("grouped thousands") << QStringList{"1", "2", "3", "4", "5"} << none << "0.1"
                                           << "$1,234.50";
        // "12" in the second dial counts as 12 × 1000 = 12,000, not as one digit.
        QTest::newRow("a box holds more than a digit") << QStringList{"", "12", "", "", ""} << none << "1"
                                                       << "$12,000.00";
        // 2.5 in the hundreds dial gives 250.
        QTest::newRow("decimal in a dial box") << QStringList{"", "", "2.5", "", ""} << none << "1"
                                               << "$250.00";
        // "$2" is a currency amount.
        QTest::newRow("non-numeric boxes read as their leading number")
            << QStringList{"x", "1 x", "", "", "7 kWh"} << none << "$2" << "$2,014.00";
        // "1,5" is no grouped number: refused, not read as 1.
        QTest::newRow("badly grouped dial") << QStringList{"x", "1,5", "", "", "7 kWh"} << none << "$2" << "";
        // 1 in the hundreds dial is 100; × 0.2 from "0.2/kWh" = $20.00.
        QTest::newRow("rate with a leading number") << QStringList{"", "", "1", "", ""} << none
                                                    << "0.2/kWh" << "$20.00";
    }
    void find()
    {
        QFETCH(QStringList, current);
        QFETCH(QStringList, previous);
        QFETCH(QString, rate);
        QFETCH(QString, cost);
        Program p;
        QWidget* w = openMeter(p);
        QVERIFY(w);
        typeDials(w, 1, current);
        typeDials(w, 6, previous);
        type(get<QLineEdit>(w, ElectricBill::rate), rate);
        click(get<QPushButton>(w, ElectricBill::find));
        QCOMPARE(text(get<QLabel>(w, ElectricBill::cost)), cost);
    }

    // A reading beyond the range of a number ends Find: the cost of the readings before goes,
    // and the dial box holding the outsized number says so.
    void overflowClearsTheCostAndMarksTheDial()
    {
        Program p;
        QWidget* w = openMeter(p);
        QVERIFY(w);
        typeDials(w, 1, {"1", "2", "3", "4", "5"});
        typeDials(w, 6, {"1", "1", "9", "8", "7"});
        type(get<QLineEdit>(w, ElectricBill::rate), "0.085");
        click(get<QPushButton>(w, ElectricBill::find));
        QCOMPARE(text(get<QLabel>(w, ElectricBill::cost)), QString("$30.43"));
        // The first dial weighs 10000, so 1E308 there lands beyond the double range.
        type(get<QLineEdit>(w, ElectricBill::currentDigits[0]), "1E308");
        click(get<QPushButton>(w, ElectricBill::find));
        QCOMPARE(text(get<QLabel>(w, ElectricBill::cost)), QString());
        QCOMPARE(get<QLineEdit>(w, ElectricBill::currentDigits[0])->toolTip(), QString("too big for this calculator"));
        // Editing the box takes the mark away; a sound reading computes again.
        type(get<QLineEdit>(w, ElectricBill::currentDigits[0]), "1");
        // fault reads the box's fault text; it is empty once the box is edited, before any new
        // Find.
        QCOMPARE(fault(w, ElectricBill::currentDigits[0]), QString());
        click(get<QPushButton>(w, ElectricBill::find));
        QCOMPARE(text(get<QLabel>(w, ElectricBill::cost)), QString("$30.43"));
    }

    void clearEmptiesEveryBoxAndTheCost()
    {
        Program p;
        QWidget* w = openMeter(p);
        QVERIFY(w);
        // The ten dials get 1–9 then 0 and the eleventh box gets 1, so every box holds text and
        // the cost is nonempty.
        for (int i = 1; i <= 11; ++i)
            type(get<QLineEdit>(w, ElectricBill::boxes[i - 1]), QString::number(i % 10));
        click(get<QPushButton>(w, ElectricBill::find));
        QVERIFY(!text(get<QLabel>(w, ElectricBill::cost)).isEmpty());
        click(get<QPushButton>(w, ElectricBill::clear));
        for (int i = 1; i <= 11; ++i)
            QVERIFY2(text(get<QLineEdit>(w, ElectricBill::boxes[i - 1])).isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(text(get<QLabel>(w, ElectricBill::cost)), QString());
    }

    void layoutAndPlacement()
    {
        Program p;
        QWidget* w = openMeter(p);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Calculate Electric Bill"));
        // The form's parent widget, not the form, is placed at px(2400), px(200).
        QCOMPARE(w->parentWidget()->pos(), QPoint(ui::px(2400), ui::px(200)));
        QCOMPARE(text(get<QLabel>(w, ElectricBill::currentHeading)), QString("Current Reading"));
        QCOMPARE(text(get<QLabel>(w, ElectricBill::previousHeading)), QString("Previous Reading"));
        QCOMPARE(text(get<QLabel>(w, ElectricBill::rateCaption)), QString("Rate"));
        // Each column of boxes is one dial.
        for (int i = 1; i <= 5; ++i) {
            auto* cur = get<QLineEdit>(w, ElectricBill::currentDigits[i - 1]);
            auto* prev = get<QLineEdit>(w, ElectricBill::previousDigits[i - 1]);
            // Same x means the current and previous digit of one dial stand in one column; the
            // current one sits higher.
            QCOMPARE(cur->x(), prev->x());
            QVERIFY(cur->y() < prev->y());
        }
        // The five dials are drawn: the picture holds white dial faces and dark ink.
        const QImage img = get<QWidget>(w, ElectricBill::meterPicture)->grab().toImage();
        // Every pixel is scanned: white needs exact Qt::white, and dark means an HSL lightness
        // under 60 of 255.
        bool white = false, dark = false;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                white |= c == Qt::white;
                dark |= c.lightness() < 60;
            }
        QVERIFY(white && dark);
    }
};

NUMBRELLA_TEST(MeterTest)
#include "meter_test.moc"
