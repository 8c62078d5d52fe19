#include "support/harness.h"
#include "support/testmain.h"

#include <QPushButton>

#include <QPlainTextEdit>

using namespace testsupport;

class EnergySideBarTest : public QObject {
    Q_OBJECT
private:
    static void entries()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("Heat Costs") << "Engin" << "Heat Costs" << "HeatCost" << "Heat Cost" << "Heat Cost";
        QTest::newRow("Electric Bill") << "Engin" << "Electric Bill" << "Meter" << "Calculate Electric Bill"
                                       << "Electric Bill";
        QTest::newRow("Heat Savings") << "Engin" << "Heat Savings" << "heat" << "Energy Savings - Heat"
                                      << "Heat Savings";
        QTest::newRow("Attic Insulation") << "Engin" << "Attic Insulation" << "attic" << "Attic Insulation"
                                          << "Attic Insulation";
        QTest::newRow("Air Conditioner") << "Engin" << "Air Conditioner" << "air" << "Air Conditioner Size"
                                         << "Air Conditioner";
        QTest::newRow("Appliance Cost") << "home" << "Appliance Cost" << "Form12"
                                        << "What an Appliance Will Cost You" << "Appliance Cost";
    }

private slots:
    void init() { clearSettings(); }

    void entry_opens_the_calculator_data() { entries(); }
    void entry_opens_the_calculator()
    {
        QFETCH(QString, bar);
        QFETCH(QString, entry);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        Program p;
        QWidget* side = p.open(bar);
        QVERIFY(side);
        click(sideBarLabel(side, entry));
        QWidget* w = p.find(form);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->isVisible());
    }

    // In Knowledge mode the entry shows its help text, written for users, instead.
    void entry_shows_its_help_text_data() { entries(); }
    void entry_shows_its_help_text()
    {
        QFETCH(QString, bar);
        QFETCH(QString, entry);
        QFETCH(QString, form);
        QFETCH(QString, title);
        Program p;
        QWidget* side = p.open(bar);
        QVERIFY(side);
        p.choose("mnuKhome");
        QWidget* kb = p.find(QStringLiteral("Khome"));
        QVERIFY(kb);
        click(sideBarLabel(side, entry));
        QVERIFY(!p.find(form));
        QCOMPARE(text(get<QLabel>(kb, "Label1")), title);
        const QString help = text(get<QPlainTextEdit>(kb, "Text1"));
        QVERIFY2(help.startsWith(title.toUpper()) || help.startsWith(entry.toUpper()), qPrintable(help.left(40)));
        QVERIFY(help.contains(QLatin1String("Example")));
        const int lines = help.split(QLatin1Char('\n')).size();
        QVERIFY(lines >= 10 && lines <= 41);
    }
};

NUMBRELLA_TEST(EnergySideBarTest)
#include "sidebar_test.moc"
