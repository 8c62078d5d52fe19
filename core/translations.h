#pragma once
// The program's language. Its English texts are the source texts; another language comes from
// Qt Linguist catalogues (numbrella_<lang>.qm) built beside the program or installed in
// share/numbrella/translations, together with Qt's own (qtbase_<lang>.qm, for the texts of Qt's
// dialogs, context menus and the command line). The shipped texts (help texts, tips) follow the
// same language: locateShippedText() looks in a folder of the language's code first.
#include <QString>
#include <QStringList>

namespace calc {

// The folders the catalogues are looked for in: translations/ beside the program (the build
// tree), then ../share/numbrella/translations and ../../share/numbrella/translations (an
// installed tree: the program in bin/, the License program in libexec/numbrella/).
QStringList translationFolders(const QString& programFolder);

// Loads the catalogues for the first of the user's UI languages (as QLocale::uiLanguages()
// gives them: "de-DE", "de", "en-US") that is English or has a catalogue of the program, and
// installs them in the running application. English, the source language, loads nothing, and
// neither does a language without a catalogue. Returns the language chosen ("de"), or an empty
// text for English. Needs a QCoreApplication; a second call replaces what the first loaded.
QString loadTranslations(const QStringList& uiLanguages, const QStringList& folders);

// The same, for the user's own languages and the program's folder.
QString loadUserTranslations();

// The language codes the shipped texts are looked for in before English, most wanted first.
QStringList textLanguages();
void setTextLanguages(const QStringList& languages);

} // namespace calc
