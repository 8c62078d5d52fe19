/*
 * Keeps the tips choice under one key of ProgramSettings. Reading passes the stored text through,
 * or applies switchedOn's number test, and storing writes "0" for off.
 */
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
    return switchedOn(Key);
}

void storeTipsAtStartup(bool on, TipsSwitch by)
{
    const QString onText = by == TipsSwitch::MenuItem ? QStringLiteral("-1") : QStringLiteral("1");
    ProgramSettings::instance().setValue(Key, on ? onText : QStringLiteral("0"));
}

} // namespace shell
