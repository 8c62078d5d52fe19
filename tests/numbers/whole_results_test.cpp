// Long answers of the number tools are drawn whole (smaller where needed) or visibly shortened,
// from their first character, never cut into another number; in both number formats.
#include "common/result_fit.h"
#include "support/harness.h"
#include "numbers/forms.h"
#include "support/testmain.h"

#include <QPushButton>
#include <QRadioButton>

using namespace testsupport;

class WholeResultsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void locales_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("de_DE") << "de_DE";
    }

    // 1 is ? % of 3: the percent box holds 15 digits and shows their beginning.
    void percentages_data() { locales_data(); }
    void percentages()
    {
        QFETCH(QString, locale);
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(Percentages::form);
        type(get<QLineEdit>(w, Percentages::part), "1");
        type(get<QLineEdit>(w, Percentages::whole), "3");
        click(get<QPushButton>(w, Percentages::find));
        auto* percent = get<QLineEdit>(w, Percentages::percent);
        QCOMPARE(percent->text(), QLocale().toString(33.3333333333333, 'f', 13));
        QCOMPARE(drawnFault(percent), QString());
        QVERIFY(ui::drawnText(percent).startsWith(QLocale().toString(33.33, 'f', 2)));
    }

    // 1234567/7654321 + 1/9999991: the long fraction is not cut at the frame.
    void fractionArithmetic_data() { locales_data(); }
    void fractionArithmetic()
    {
        QFETCH(QString, locale);
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(FractionArithmetic::form);
        fill(w,
             {typed(FractionArithmetic::firstNumerator, "1234567"),
              typed(FractionArithmetic::firstDenominator, "7654321"), typed(FractionArithmetic::secondNumerator, "1"),
              typed(FractionArithmetic::secondDenominator, "9999991")});
        click(get<QRadioButton>(w, FractionArithmetic::add));
        for (const char* name : {FractionArithmetic::decimal, FractionArithmetic::fraction}) {
            auto* result = get<QLabel>(w, name);
            QVERIFY2(!result->text().isEmpty(), name);
            QCOMPARE(drawnFault(result), QString());
        }
        const QString fraction = get<QLabel>(w, FractionArithmetic::fraction)->text().trimmed();
        QVERIFY2(fraction.contains(u'/'), qPrintable(fraction));
        QVERIFY(ui::drawnText(get<QLabel>(w, FractionArithmetic::fraction)).trimmed().startsWith(fraction.left(4)));
    }
};

NUMBRELLA_TEST(WholeResultsTest)
#include "whole_results_test.moc"
