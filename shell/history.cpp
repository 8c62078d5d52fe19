#include "shell/history.h"

#include "common/calculation.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace shell {

namespace {
const QString KeepKey = QLatin1String(KeepHistoryKey);
// Half a second after the first picture: the start-up has settled, and a History window opened
// soon after still finds the entries read.
constexpr int PreloadDelayMs = 500;
} // namespace

QString historyPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("history.json"));
}

namespace {
QPointer<calc::HistoryStore>& theStore()
{
    static QPointer<calc::HistoryStore> store;
    return store;
}
} // namespace

calc::HistoryStore& history()
{
    QPointer<calc::HistoryStore>& store = theStore();
    if (!store) {
        store = new calc::HistoryStore(historyPath(), QCoreApplication::instance());
        store->setKeeping(keepHistory());
    }
    return *store;
}

void saveHistory()
{
    if (calc::HistoryStore* store = theStore())
        store->save();
}

bool keepHistory()
{
    return switchedOn(KeepKey);
}

void storeKeepHistory(bool on)
{
    ProgramSettings::instance().setValue(KeepKey, on ? QStringLiteral("1") : QStringLiteral("0"));
    history().setKeeping(on);
}

void startHistory(QObject* window)
{
    static bool connected = false;
    if (!connected) {
        connected = true;
        QObject::connect(ui::CalculationLog::instance(), &ui::CalculationLog::recorded,
                         QCoreApplication::instance(),
                         [](const calc::Record& r) { history().add(r); });
    }
    // The file is read in the background a while after the start, so that the first opening
    // of the History window, or the first entry, does not wait for it.
    QTimer::singleShot(PreloadDelayMs, window, [] { history().preload(); });
}

} // namespace shell
