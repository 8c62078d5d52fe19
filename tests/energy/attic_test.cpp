/*
 * Tests the attic insulation window. A radio button picks the insulation already present, and each
 * of four buttons picks what is added and shows at once the factor that stands between "You will
 * save" and "times as much heat.". One data case walks the whole 5-by-4 table. Other cases check
 * number formatting under a German locale, the initial state, that changing only the existing
 * choice recomputes nothing, and what Clear resets.
 */
#include "support/harness.h"
#include "energy/forms.h"
#include "support/testmain.h"

#include <QPushButton>

#include <QRadioButton>

using namespace testsupport;

class AtticTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void factorTable_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("factor");
        const char* names[5] = {"None", "R11", "R13", "R19", "R22"};
        // Row i is the existing insulation names[i] and column j is the added R value names[j +
        // 1]. names[0], None, can only be existing, so for example None + R19 reads table[0][2],
        // which is 5.8.
        const char* table[5][4] = {
            {"3", "3.8", "5.8", "7"},
            {"2", "2.2", "2.7", "2.9"},
            {"1.8", "2", "2.4", "2.6"},
            {"1.6", "1.7", "2", "2.2"},
            {"1.5", "1.6", "1.9", "2"},
        };
        // The loops index the forms.h arrays directly, so their order must match names and table.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 4; ++j)
                QTest::addRow("%s + %s", names[i], names[j + 1])
                    << AtticInsulation::existing[i] << AtticInsulation::added[j] << table[i][j];
    }
    void factorTable()
    {
        QFETCH(QString, existing);
        QFETCH(QString, add);
        QFETCH(QString, factor);
        Program p;
        QWidget* w = p.choose(AtticInsulation::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(AtticInsulation::form));
        click(get<QRadioButton>(w, existing));
        click(get<QPushButton>(w, add));
        QCOMPARE(text(get<QLabel>(w, AtticInsulation::factor)), factor);
    }

    // The table's figures are numbers the user reads: with a decimal comma where the locale
    // writes one, so that 3.8 is not read as thirty-eight.
    void factorInTheUsersNumbers()
    {
        LocaleScope german(QStringLiteral("de_DE"));
        Program p;
        QWidget* w = p.choose(AtticInsulation::menuItem);
        QVERIFY(w);
        // No existing choice is clicked, so the default None row applies. R13 gives 3.8, written
        // 3,8, and R22 gives 7, a whole number shown with no decimal part.
        click(get<QPushButton>(w, AtticInsulation::added[1]));
        QCOMPARE(text(get<QLabel>(w, AtticInsulation::factor)), QString("3,8"));
        click(get<QPushButton>(w, AtticInsulation::added[3]));
        QCOMPARE(text(get<QLabel>(w, AtticInsulation::factor)), QString("7"));
    }

    void loadChoiceAndClear()
    {
        Program p;
        QWidget* w = p.choose(AtticInsulation::menuItem);
        QVERIFY(w);
        QVERIFY(get<QRadioButton>(w, AtticInsulation::existing[0])->isChecked());
        // Before any button is pressed, the factor label holds the placeholder "[  ]", not an
        // empty string.
        QCOMPARE(text(get<QLabel>(w, AtticInsulation::factor)), QString("[  ]"));
        for (int j = 1; j <= 4; ++j)
            QCOMPARE(text(get<QPushButton>(w, AtticInsulation::added[j - 1])),
                     QStringLiteral("R%1").arg(QList<int>{11, 13, 19, 22}[j - 1]));

        click(get<QPushButton>(w, AtticInsulation::added[2]));
        QCOMPARE(text(get<QLabel>(w, AtticInsulation::factor)), QString("5.8"));

        // Choosing an existing insulation computes nothing.
        click(get<QRadioButton>(w, AtticInsulation::existing[2]));
        click(get<QPushButton>(w, AtticInsulation::added[3]));
        QCOMPARE(text(get<QLabel>(w, AtticInsulation::factor)), QString("2.6"));
        click(get<QRadioButton>(w, AtticInsulation::existing[3]));
        // Still 2.6 from R13 + R22; R19 + R22 would have given 2.2.
        QCOMPARE(text(get<QLabel>(w, AtticInsulation::factor)), QString("2.6"));

        click(get<QPushButton>(w, AtticInsulation::clear));
        QCOMPARE(text(get<QLabel>(w, AtticInsulation::factor)), QString());
        QVERIFY(get<QRadioButton>(w, AtticInsulation::existing[0])->isChecked());
        QCOMPARE(text(get<QLabel>(w, AtticInsulation::before)), QString("You will save"));
        QCOMPARE(text(get<QLabel>(w, AtticInsulation::after)), QString("times as much heat."));

        // After Clear the table starts again from "None".
        click(get<QPushButton>(w, AtticInsulation::added[0]));
        QCOMPARE(text(get<QLabel>(w, AtticInsulation::factor)), QString("3"));
    }
};

NUMBRELLA_TEST(AtticTest)
#include "attic_test.moc"
