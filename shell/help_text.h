#pragma once
// The shipped texts as the windows read and show them: help texts, the welcome text and the
// tips, found beside the program, in ../share/numbrella, or in the desktop's data folders.
#include <QString>
#include <QStringList>

#include <optional>

class QPlainTextEdit;

namespace shell {

// The path of a shipped text. The name may begin with a backslash, as the help-text names do.
QString programFile(const QString& name);
// The text of a help-text file; a missing, unreadable or not regular file gives an empty text.
QString readHelpText(const QString& name);
// The same, but no text at all (nullopt) when there is no file to read.
std::optional<QString> readShippedFile(const QString& name);

// The folders searched for the shipped texts, in order; an empty list puts back the usual ones
// (beside the program, ../share/numbrella, the desktop's data folders). Tests use it to give
// the program a folder of their own, so that the texts beside the test programs are never
// replaced (other tests read them, and a FIFO left there would hang them).
void setTextFolders(const QStringList& folders);
QStringList textFolders();

// Puts a shipped text into a plain-text box, in a form that lays out quickly whatever its lines
// look like (see calc::forLayout); the box reads back the text with LF line ends.
void showShippedText(QPlainTextEdit* box, const QString& text);

} // namespace shell
