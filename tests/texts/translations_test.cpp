// The program's language: which catalogue is loaded for the user's languages, Qt's own texts with
// it, and the shipped texts in German beside the English ones.
#include "core/shipped_text.h"
#include "core/translations.h"
#include "shell/help_text.h"
#include "support/harness.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <memory>
#include <optional>

using namespace testsupport;

namespace {

QStringList folders()
{
    return calc::translationFolders(QCoreApplication::applicationDirPath());
}

// The German text of a shipped file, read as the program reads it.
std::optional<QString> shipped(const QString& path)
{
    return calc::readShippedText(path);
}

} // namespace

class TranslationLoadTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { calc::loadTranslations({}, folders()); }

    void chosenLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("English first") << QStringList{"en-US", "de-DE"} << "";
        QTest::newRow("no catalogue, then German") << QStringList{"fr-FR", "de-DE"} << "de";
        QTest::newRow("no catalogue at all") << QStringList{"fr-FR", "it"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void chosenLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(calc::loadTranslations(uiLanguages, folders()), chosen);
        QCOMPARE(calc::textLanguages(), chosen.isEmpty() ? QStringList() : QStringList{chosen});
    }

    // The program's texts and Qt's own change with the language, and back again.
    void textsFollow()
    {
        const char* ownContext = "CommandLine";
        const char* own = "Try '%1 --help' for more information.";
        QCOMPARE(calc::loadTranslations({"de-DE"}, folders()), QStringLiteral("de"));
        QVERIFY(QCoreApplication::translate(ownContext, own) != QLatin1String(own));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Kopieren"));
        calc::loadTranslations({"en-US"}, folders());
        QCOMPARE(QCoreApplication::translate(ownContext, own), QLatin1String(own));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
    }

    // A box's own context menu speaks the language, as the rest of the program does.
    void contextMenuOfABox()
    {
        calc::loadTranslations({"de-DE"}, folders());
        QLineEdit box;
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text().section(u'\t', 0, 0); // "&Kopieren\tStrg+C"
        QVERIFY2(texts.contains(QStringLiteral("&Kopieren")), qPrintable(texts.join(u'|')));
    }

    // The main window's menus are German from the first picture on.
    void mainWindowInGerman()
    {
        calc::loadTranslations({"de-DE"}, folders());
        Program program;
        QStringList titles;
        for (QAction* a : program.main()->menuBar()->actions())
            if (!a->text().isEmpty())
                titles << a->text();
        QVERIFY2(!titles.contains(QStringLiteral("File")) && !titles.contains(QStringLiteral("Help")),
                 qPrintable(titles.join(u'|')));
    }
};

class GermanTextsTest : public QObject {
    Q_OBJECT
private slots:
    // Every English text has a German one that reads cleanly in the shipped code page and keeps
    // the English one's lines (one tip per line, the same headings and paragraphs).
    void everyText_data()
    {
        QTest::addColumn<QString>("name");
        const QDir bin(QCoreApplication::applicationDirPath());
        const QStringList names = bin.entryList({"*.ajs", "*.srt", "TIPOFDAY.TXT"}, QDir::Files, QDir::Name);
        QVERIFY(names.size() > 40);
        for (const QString& n : names)
            QTest::newRow(qPrintable(n)) << n;
    }
    void everyText()
    {
        QFETCH(QString, name);
        const QDir bin(QCoreApplication::applicationDirPath());
        const auto english = shipped(bin.filePath(name));
        const auto german = shipped(bin.filePath(QStringLiteral("de/") + name));
        QVERIFY(english && german);
        QVERIFY2(!german->contains(QChar(0xFFFD)), "a byte the code page does not define");
        QVERIFY(*german != *english);
        QCOMPARE(german->count(u'\n'), english->count(u'\n'));
    }

    // The reader takes the German file where there is one, and the English where there is none.
    void germanFirstThenEnglish()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir(dir.path()).mkdir(QStringLiteral("de"));
        for (const QString& path : {dir.filePath("a.ajs"), dir.filePath("b.ajs"), dir.filePath("de/a.ajs")}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(path.contains(QLatin1String("/de/")) ? "Deutsch" : "English");
        }
        calc::setTextLanguages({"de"});
        const QString a = calc::locateShippedText({dir.path()}, QStringLiteral("a.ajs"));
        const QString b = calc::locateShippedText({dir.path()}, QStringLiteral("b.ajs"));
        calc::setTextLanguages({});
        QCOMPARE(calc::readShippedText(a).value_or(QString()), QStringLiteral("Deutsch"));
        QCOMPARE(calc::readShippedText(b).value_or(QString()), QStringLiteral("English"));
        QCOMPARE(calc::readShippedText(calc::locateShippedText({dir.path()}, QStringLiteral("a.ajs"))).value_or(QString()),
                 QStringLiteral("English"));
    }
};

NUMBRELLA_TEST(TranslationLoadTest)
NUMBRELLA_TEST(GermanTextsTest)
#include "translations_test.moc"
