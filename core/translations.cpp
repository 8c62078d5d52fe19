/*
 * Installs the Qt translation catalogues for the first usable UI language and remembers the
 * language that shipped texts are looked for in. The installed translators sit in one static pair,
 * so each load first removes and frees what the last one installed. The text languages are a
 * static list reset alongside them. The search stops at English or C, skips a language with no
 * program catalogue, and adds Qt's own catalogue only when it loads.
 */
#include "core/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace calc {

namespace {

QStringList& languagesOfTexts()
{
    static QStringList languages;
    return languages;
}

// The translators now installed, owned here so that they stay alive while the application uses
// them.
struct Loaded {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Loaded& loaded()
{
    static Loaded l;
    return l;
}

void unload()
{
    Loaded& l = loaded();
    // Each one is removed from the application before it is freed, so the application never keeps
    // a freed translator.
    for (auto* t : {&l.own, &l.qt})
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
}

} // namespace

QStringList translationFolders(const QString& programFolder)
{
    if (programFolder.isEmpty())
        return {};
    // The License program is installed a level further down, in libexec/numbrella.
    return {QDir::cleanPath(programFolder + QStringLiteral("/translations")),
            QDir::cleanPath(programFolder + QStringLiteral("/../share/numbrella/translations")),
            QDir::cleanPath(programFolder + QStringLiteral("/../../share/numbrella/translations"))};
}

QString loadTranslations(const QStringList& uiLanguages, const QStringList& folders)
{
    unload();
    setTextLanguages({});
    for (const QString& ui : uiLanguages) {
        const QLocale locale(ui);
        // The search stops here instead of trying later languages: an English preference listed
        // before a translated one keeps the program in English.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        const QString code = QLocale::languageToCode(locale.language());
        auto own = std::make_unique<QTranslator>();
        bool found = false;
        for (const QString& folder : folders) {
            // Looks for numbrella_<code> in each folder in turn, and the first folder whose
            // catalogue loads wins.
            if (own->load(QStringLiteral("numbrella_") + code, folder)) {
                found = true;
                break;
            }
        }
        if (!found)
            continue;
        Loaded& l = loaded();
        l.own = std::move(own);
        QCoreApplication::installTranslator(l.own.get());
        // Qt's own texts: the standard dialogs' buttons, the context menus of boxes, the command
        // line's help. Missing (the package not installed) is no fault: they stay English.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            l.qt = std::move(qt);
            QCoreApplication::installTranslator(l.qt.get());
        }
        setTextLanguages({code});
        return code;
    }
    return {};
}

QString loadUserTranslations()
{
    return loadTranslations(QLocale::system().uiLanguages(),
                            translationFolders(QCoreApplication::applicationDirPath()));
}

QStringList textLanguages()
{
    return languagesOfTexts();
}

void setTextLanguages(const QStringList& languages)
{
    languagesOfTexts() = languages;
}

} // namespace calc
