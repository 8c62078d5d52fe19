/*
 * Finds and reads the shipped texts. setTextFolders can set a process-wide folder list; otherwise
 * calc::shippedTextFolders gives the usual folders. calc::locateShippedText searches those folders
 * for a name, and the file it finds is read, with an absent file giving nullopt or an empty text.
 */
#include "shell/help_text.h"

#include "core/shipped_text.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

using namespace calc;

namespace shell {

namespace {
QStringList& folderOverride()
{
    static QStringList folders;
    return folders;
}
} // namespace

void setTextFolders(const QStringList& folders)
{
    folderOverride() = folders;
}

QStringList textFolders()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return calc::shippedTextFolders(QCoreApplication::applicationDirPath());
}

QString programFile(const QString& name)
{
    QString n = name;
    while (n.startsWith(u'\\') || n.startsWith(u'/'))
        n.remove(0, 1);
    return calc::locateShippedText(textFolders(), n);
}

std::optional<QString> readShippedFile(const QString& name)
{
    return calc::readShippedText(programFile(name));
}

QString readHelpText(const QString& name)
{
    return readShippedFile(name).value_or(QString());
}

void showShippedText(QPlainTextEdit* box, const QString& text)
{
    box->setPlainText(calc::forLayout(text));
}

} // namespace shell
