#include "shell/tips_setting.h"

#include "shell/settings.h"

namespace shell {

namespace {
const QString Key = QStringLiteral("File/Show Tips at Startup");
} // namespace

QString storedTipsAtStartup()
{
    return ProgramSettings().value(Key).toString();
}

bool tipsAtStartup()
{
    const QVariant v = ProgramSettings().value(Key);
    if (!v.isValid())
        return true;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return !ok || n != 0;
}

void storeTipsAtStartup(bool on, TipsSwitch by)
{
    const QString onText = by == TipsSwitch::MenuItem ? QStringLiteral("-1") : QStringLiteral("1");
    ProgramSettings s;
    if (safeToStore(s))
        s.setValue(Key, on ? onText : QStringLiteral("0"));
}

} // namespace shell
