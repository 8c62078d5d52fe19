#include "shell/tips_setting.h"

#include "shell/settings.h"

namespace shell {

namespace {
const QString Key = QStringLiteral("File/Show Tips at Startup");
} // namespace

QString storedTipsAtStartup()
{
    return ProgramSettings::instance().value(Key).value_or(QString());
}

bool tipsAtStartup()
{
    const std::optional<QString> v = ProgramSettings::instance().value(Key);
    if (!v)
        return true;
    bool ok = false;
    const int n = v->trimmed().toInt(&ok);
    return !ok || n != 0;
}

void storeTipsAtStartup(bool on, TipsSwitch by)
{
    const QString onText = by == TipsSwitch::MenuItem ? QStringLiteral("-1") : QStringLiteral("1");
    ProgramSettings::instance().setValue(Key, on ? onText : QStringLiteral("0"));
}

} // namespace shell
