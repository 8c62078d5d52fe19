#include "shell/tips_setting.h"

#include <QSettings>

namespace shell {

namespace {
QSettings store()
{
    return QSettings(QStringLiteral("numbrella"));
}
const QString Key = QStringLiteral("File/Show Tips at Startup");
} // namespace

QString storedTipsAtStartup()
{
    return store().value(Key).toString();
}

bool tipsAtStartup()
{
    const QVariant v = store().value(Key);
    if (!v.isValid())
        return true;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return !ok || n != 0;
}

void storeTipsAtStartup(bool on, TipsSwitch by)
{
    const QString onText = by == TipsSwitch::MenuItem ? QStringLiteral("-1") : QStringLiteral("1");
    store().setValue(Key, on ? onText : QStringLiteral("0"));
}

} // namespace shell
