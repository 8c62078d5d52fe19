// A long conversion is drawn on one line, whole or visibly shortened, in both number formats.
#include "common/result_fit.h"
#include "support/harness.h"
#include "conversions/forms.h"
#include "support/testmain.h"

#include <QRadioButton>

using namespace testsupport;

class WholeConversionTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // 123456789012 Gigabyte to Kilobyte: an exponent form, never "1." over the rest.
    void computerUnits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en_US") << "en_US" << "1.29453825995047E+17";
        QTest::newRow("de_DE") << "de_DE" << "1,29453825995047E+17";
    }
    void computerUnits()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(ComputerUnits::form);
        type(get<QLineEdit>(w, ComputerUnits::entry), "123456789012");
        click(get<QRadioButton>(w, ComputerUnits::gigabyteToKilobyte));
        auto* result = get<QLabel>(w, ComputerUnits::result);
        QCOMPARE(result->text().trimmed(), expected);
        QVERIFY(!result->wordWrap());
        QCOMPARE(drawnFault(result), QString());
        QCOMPARE(ui::drawnText(result), result->text()); // there is room for it whole
    }
};

NUMBRELLA_TEST(WholeConversionTest)
#include "whole_results_test.moc"
