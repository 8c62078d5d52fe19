#include "shell/help_text.h"

#include <QCoreApplication>
#include <QFile>

namespace shell {

QString programFile(const QString& name)
{
    QString n = name;
    if (n.startsWith(u'\\'))
        n[0] = u'/';
    if (!n.startsWith(u'/'))
        n.prepend(u'/');
    return QCoreApplication::applicationDirPath() + n;
}

QString readHelpText(const QString& name)
{
    QFile f(programFile(name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return QString();
    return QString::fromLatin1(bytes);
}

} // namespace shell
