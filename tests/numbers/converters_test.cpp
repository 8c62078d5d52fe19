// Decimal to Fraction and Fractions to Decimal, driven as a user does.
#include "support/harness.h"
#include "support/testmain.h"

#include <QPushButton>

#include <QLocale>

#include <memory>

using namespace testsupport;

class ConvertersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> p;

private slots:
    void initTestCase()
    {
        clearSettings();
        p = std::make_unique<Program>();
    }
    void cleanupTestCase() { p.reset(); }
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each row starts from the result of 0.75, so "unchanged" shows as " 3/4".
    void decimal_to_fraction_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("fraction");
        QTest::newRow("0.75") << "en_US" << "0.75" << " 3/4";
        QTest::newRow("2.5") << "en_US" << "2.5" << "2 1/2";
        QTest::newRow("-0.5") << "en_US" << "-0.5" << "-0 1/2";
        QTest::newRow(".125 is exact") << "en_US" << ".125" << " 1/8";
        QTest::newRow("0.125 repeats") << "en_US" << "0.125" << " 1250/9999";
        QTest::newRow("0.3333") << "en_US" << "0.3333" << " 1/3";
        QTest::newRow("0.16666") << "en_US" << "0.16666" << " 1/6";
        QTest::newRow("3") << "en_US" << "3" << "3";
        QTest::newRow("0.25 is exact") << "en_US" << "0.25" << " 1/4";
        QTest::newRow("a blank counts toward the length") << "en_US" << " 0.25" << " 2500/9999";
        QTest::newRow("empty") << "en_US" << "" << " 3/4";
        QTest::newRow("1/3") << "en_US" << "1/3" << " 3/4";
        QTest::newRow("de 0,75") << "de_DE" << "0,75" << " 3/4";
        QTest::newRow("de 2,5") << "de_DE" << "2,5" << "2 1/2";
        QTest::newRow("de 0,3333") << "de_DE" << "0,3333" << " 1/3";
    }
    void decimal_to_fraction()
    {
        QFETCH(QString, locale);
        QFETCH(QString, entry);
        QFETCH(QString, fraction);
        QWidget* w = p->choose("mnuDFrac");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("Form10"));
        type(get<QLineEdit>(w, "Text1"), "0.75");
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLabel>(w, "Label1")), QString(" 3/4"));

        QLocale::setDefault(QLocale(locale));
        type(get<QLineEdit>(w, "Text1"), entry);
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLabel>(w, "Label1")), fraction);
    }

    void decimal_entry_is_limited_and_cleared()
    {
        QWidget* w = p->open("Form10");
        auto* entry = get<QLineEdit>(w, "Text1");
        type(entry, "0.123456789012345");
        QCOMPARE(entry->text(), QString("0.123456789"));
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLabel>(w, "Label1")), QString(" 823/6666"));
        click(get<QPushButton>(w, "Command2"));
        QCOMPARE(entry->text(), QString());
        QCOMPARE(text(get<QLabel>(w, "Label1")), QString());
    }

    // Each row starts from 1 over 4, so "unchanged" shows as 0.250000.
    void fraction_to_decimal_data()
    {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("1 over 3") << "1" << "3" << "0.333333";
        QTest::newRow("22 over 7") << "22" << "7" << "3.142857";
        QTest::newRow("10000 over 3 grouped") << "10000" << "3" << "3,333.333333";
        QTest::newRow("negative") << "-1" << "8" << "-0.125000";
        QTest::newRow("empty numerator") << "" << "5" << "0.000000";
        QTest::newRow("non-numeric numerator") << "abc" << "5" << "0.000000";
        QTest::newRow("1 over 0") << "1" << "0" << "0.250000";
        QTest::newRow("1 over empty") << "1" << "" << "0.250000";
        QTest::newRow("0 over 0") << "0" << "0" << "0.250000";
    }
    void fraction_to_decimal()
    {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, decimal);
        QWidget* w = p->choose("mnuFract");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("Form11"));
        type(get<QLineEdit>(w, "Text1"), "1");
        type(get<QLineEdit>(w, "Text2"), "4");
        click(get<QPushButton>(w, "Command2"));
        QCOMPARE(text(get<QLabel>(w, "Label3")), QString("0.250000"));

        type(get<QLineEdit>(w, "Text1"), numerator);
        type(get<QLineEdit>(w, "Text2"), denominator);
        click(get<QPushButton>(w, "Command2"));
        QCOMPARE(text(get<QLabel>(w, "Label3")), decimal);
    }

    void fraction_to_decimal_clear_and_enter()
    {
        QWidget* w = p->open("Form11");
        type(get<QLineEdit>(w, "Text1"), "3");
        type(get<QLineEdit>(w, "Text2"), "8");
        QTest::keyClick(get<QLineEdit>(w, "Text2"), Qt::Key_Return);
        QCOMPARE(text(get<QLabel>(w, "Label3")), QString("0.375000"));
        click(get<QPushButton>(w, "Command3"));
        QCOMPARE(text(get<QLineEdit>(w, "Text1")), QString());
        QCOMPARE(text(get<QLineEdit>(w, "Text2")), QString());
        QCOMPARE(text(get<QLabel>(w, "Label3")), QString());
    }
};

NUMBRELLA_TEST(ConvertersTest)
#include "converters_test.moc"
