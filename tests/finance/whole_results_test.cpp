// Long money and time answers are drawn whole, from their first character, in both number
// formats: no total loses its last digit, no box shows only its end.
#include "common/result_fit.h"
#include "core/number_text.h"
#include "support/harness.h"
#include "finance/forms.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace testsupport;

class WholeMoneyTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // 500 Kilobytes at 15 Mbps: a fraction of a second to 15 digits.
    void downloadTime_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("de_DE") << "de_DE";
    }
    void downloadTime()
    {
        QFETCH(QString, locale);
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(DownloadTime::form);
        type(get<QLineEdit>(w, DownloadTime::size), "500");
        click(get<QCheckBox>(w, DownloadTime::kilobytes));
        click(get<QRadioButton>(w, DownloadTime::mbps15));
        auto* seconds = get<QLineEdit>(w, DownloadTime::seconds);
        QCOMPARE(seconds->text(), QLocale().toString(0.260416666666667, 'f', 15));
        QCOMPARE(drawnFault(seconds), QString());
        QVERIFY(ui::drawnText(seconds).startsWith(QLocale().toString(0.26, 'f', 2)));
    }

    // A principal of 1234567890.12 over 30 years: the totals whole, the principal box, which
    // the window rewrites in money form, from its start.
    void homeLoan_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("principal");
        QTest::newRow("en_US") << "en_US" << "1234567890.12";
        QTest::newRow("de_DE") << "de_DE" << "1234567890,12";
    }
    void homeLoan()
    {
        QFETCH(QString, locale);
        QFETCH(QString, principal);
        LocaleScope scope(locale);
        Program p;
        QWidget* w = p.open(HomeLoan::form);
        type(get<QLineEdit>(w, HomeLoan::years), "30");
        type(get<QLineEdit>(w, HomeLoan::principal), principal);
        click(get<QPushButton>(w, HomeLoan::find));
        for (const char* name : {HomeLoan::payment, HomeLoan::interest, HomeLoan::totalDue}) {
            auto* total = get<QLabel>(w, name);
            QVERIFY2(total->text().size() > 12, qPrintable(total->text()));
            QCOMPARE(drawnFault(total), QString());
            QCOMPARE(ui::drawnText(total), total->text());
        }
        auto* box = get<QLineEdit>(w, HomeLoan::principal);
        QCOMPARE(box->text(), calc::formatCurrency(1234567890.12));
        QCOMPARE(drawnFault(box), QString());
    }
};

NUMBRELLA_TEST(WholeMoneyTest)
#include "whole_results_test.moc"

using namespace calc;
