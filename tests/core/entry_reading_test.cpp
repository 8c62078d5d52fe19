// How an entry that could be meant two ways was read, and the number a note writes for it.
#include "core/entry_reading.h"
#include "support/testmain.h"

#include <QLocale>

#include <optional>

namespace {
struct LocaleScope {
    QLocale saved;
    explicit LocaleScope(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~LocaleScope() { QLocale::setDefault(saved); }
};
} // namespace

class EntryReadingTest : public QObject {
    Q_OBJECT
private slots:
    // A text with one grouping mark between digits has another reading, with the mark as a
    // decimal point; a text read the same either way, or grouped more than once, has none.
    void otherReadingCases_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("other"); // 0: none
        QTest::newRow("de 6.875") << "de_DE" << "6.875" << 6.875;
        QTest::newRow("en 6,875") << "en_US" << "6,875" << 6.875;
        QTest::newRow("de -1.500") << "de_DE" << "-1.500" << -1.5;
        QTest::newRow("de 0.375 is read so already") << "de_DE" << "0.375" << 0.0;
        QTest::newRow("de 6,875 is a decimal") << "de_DE" << "6,875" << 0.0;
        QTest::newRow("de 1.500.000") << "de_DE" << "1.500.000" << 0.0;
        QTest::newRow("en 6.875") << "en_US" << "6.875" << 0.0;
        QTest::newRow("en 2,5 is refused, not read") << "en_US" << "2,5" << 0.0;
    }
    void otherReadingCases()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, other);
        LocaleScope scope(locale);
        const std::optional<double> read = calc::otherReading(text);
        QCOMPARE(read.value_or(0.0), other);
    }

    // The number of a note: 15 significant digits, thousands set apart by a narrow blank that
    // no locale reads as a decimal point.
    void unambiguousNumberCases_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        const QString n(QChar(0x202F));
        QTest::newRow("de 6875") << "de_DE" << 6875.0 << "6" + n + "875";
        QTest::newRow("de -1234.5") << "de_DE" << -1234.5 << "-1" + n + "234,5";
        QTest::newRow("en 1234567.25") << "en_US" << 1234567.25 << "1" + n + "234" + n + "567.25";
        QTest::newRow("en 875") << "en_US" << 875.0 << "875";
        QTest::newRow("en 0.5") << "en_US" << 0.5 << "0.5";
        QTest::newRow("en 1E+20") << "en_US" << 1e20 << "1E+20";
        QTest::newRow("en 15 digits") << "en_US" << 123456789012.345678 << "123" + n + "456" + n + "789" + n + "012.346";
    }
    void unambiguousNumberCases()
    {
        QFETCH(QString, locale);
        QFETCH(double, x);
        QFETCH(QString, text);
        LocaleScope scope(locale);
        QCOMPARE(calc::unambiguousNumber(x), text);
    }
};

NUMBRELLA_TEST(EntryReadingTest)
#include "entry_reading_test.moc"

using namespace calc;
