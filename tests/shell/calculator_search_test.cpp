// Finding a calculator: what a query lists, and the search driven by keys and the mouse from the
// main window and from a window of its own (Help).
#include "shell/calculator_search.h"
#include "shell/catalogue.h"
#include "core/translations.h"
#include "support/harness.h"

#include <QListWidget>
#include <QMenuBar>
#include <QToolButton>

using namespace testsupport;

namespace {

QStringList found(const QString& query)
{
    QStringList names;
    for (const shell::Form* f : shell::CalculatorIndex::current().find(query))
        names << QString::fromLatin1(f->name);
    return names;
}

shell::CalculatorSearch* popup(const Program& program)
{
    return program.main()->findChild<shell::CalculatorSearch*>(QStringLiteral("frmFindCalculator"));
}

} // namespace

class CalculatorSearchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { shell::CalculatorIndex::reset(); }

    // A query and the calculators listed, best first (a prefix of the list when `exact` is false).
    void query_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<bool>("exact");
        QTest::newRow("menu caption") << "loan" << QStringList{"Amour", "Aloan"} << false;
        QTest::newRow("any case, two words") << "AUTO loan" << QStringList{"Aloan"} << false;
        QTest::newRow("the start of a word") << "trian" << QStringList{"Trig", "angle", "Oangle"} << false;
        // One calculator, three names: each finds it.
        QTest::newRow("menu name") << "remodeling" << QStringList{"Form3"} << false;
        QTest::newRow("side-bar name") << "home value" << QStringList{"Form3"} << false;
        QTest::newRow("window caption") << "adding" << QStringList{"Form3"} << false;
        // Words of the help text come after the captions.
        QTest::newRow("help text word") << "mortgage" << QStringList{"Amour"} << false;
        QTest::newRow("nothing") << "zzzq" << QStringList{} << true;
    }
    void query()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, first);
        QFETCH(bool, exact);
        const QStringList names = found(query);
        if (exact)
            QCOMPARE(names, first);
        else
            QCOMPARE(names.mid(0, first.size()), first);
    }

    // In German the captions and help texts are German, and a word inside a joined word counts.
    void german_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("first");
        QTest::newRow("inside a joined word") << "kredit" << "Aloan";
        QTest::newRow("accents ignored") << "flussigkeit" << "Liquid";
        QTest::newRow("a German help word") << "hypothek" << "Amour";
    }
    void german()
    {
        QFETCH(QString, query);
        QFETCH(QString, first);
        QCOMPARE(calc::loadTranslations({QStringLiteral("de-DE")}, calc::translationFolders(QCoreApplication::applicationDirPath())),
                 QStringLiteral("de"));
        shell::CalculatorIndex::reset();
        const QStringList names = found(query);
        calc::loadTranslations({}, {});
        QVERIFY2(!names.isEmpty() && names.first() == first, qPrintable(names.join(u' ')));
    }

    // An empty query lists every calculator once, in menu order.
    void emptyQueryListsAll()
    {
        QStringList all;
        for (const shell::Form& f : shell::forms())
            if (shell::isCalculator(f))
                all << QString::fromLatin1(f.name);
        QCOMPARE(found(QString()), all);
    }

    // Ctrl+K, type, Enter: the calculator opens and the search goes away.
    void keysOpenACalculator()
    {
        Program program;
        program.main()->activateWindow();
        settle();
        pressKey(Qt::Key_K, Qt::ControlModifier);
        shell::CalculatorSearch* search = popup(program);
        QVERIFY(search && search->isVisible());
        auto* field = get<QLineEdit>(search, QStringLiteral("txtFindCalculator"));
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, QStringLiteral("auto"));
        auto* list = get<QListWidget>(search, QStringLiteral("lstFindCalculator"));
        QVERIFY(list->count() >= 2); // Auto Loan and Auto Costs
        QTest::keyClick(field, Qt::Key_Down);
        const QString chosen = list->currentItem()->text();
        QTest::keyClick(field, Qt::Key_Return);
        settle();
        QVERIFY(!search->isVisible());
        QWidget* opened = program.find(QString::fromLatin1(shell::CalculatorIndex::current().find(QStringLiteral("auto"))[1]->name));
        QVERIFY2(opened && opened->isVisible(), qPrintable(chosen));
    }

    // F3 from the Help window, which stands apart from the main window, and a click on an entry.
    void fromAnotherWindowByClick()
    {
        Program program;
        QWidget* help = program.choose("mnuHelpMe");
        QVERIFY(help);
        help->activateWindow();
        settle();
        pressKey(Qt::Key_F3);
        shell::CalculatorSearch* search = popup(program);
        QVERIFY(search && search->isVisible());
        QTest::keyClicks(get<QLineEdit>(search, QStringLiteral("txtFindCalculator")), QStringLiteral("obtuse"));
        auto* list = get<QListWidget>(search, QStringLiteral("lstFindCalculator"));
        QVERIFY(list->count() >= 1); // the obtuse triangle first, then help texts that name it
        const QRect r = list->visualItemRect(list->item(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        settle();
        QVERIFY(program.find(QStringLiteral("Oangle")));
    }

    // The button in the menu bar's corner opens the search, and the menus keep their places.
    void cornerButton()
    {
        Program program;
        auto* button = get<QToolButton>(program.main()->menuBar(), QStringLiteral("cmdFindCalculator"));
        QVERIFY(button->isVisible());
        QAction* exit = get<QAction>(program.main(), QStringLiteral("mnuExit"));
        QVERIFY(program.main()->menuBar()->actionGeometry(exit).right() < button->geometry().left());
        click(button);
        QVERIFY(popup(program)->isVisible());
    }
};

NUMBRELLA_TEST(CalculatorSearchTest)
#include "calculator_search_test.moc"
