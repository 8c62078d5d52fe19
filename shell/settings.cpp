#include "shell/settings.h"

#include "core/number_text.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace calc;

namespace shell {

namespace {
const QString Name = QStringLiteral("Numbrella");
const QString MainLeft = QStringLiteral("Settings/MainLeft");
const QString MainTop = QStringLiteral("Settings/MainTop");
const QString MainWidth = QStringLiteral("Settings/MainWidth");
const QString MainHeight = QStringLiteral("Settings/MainHeight");
constexpr double TwipsPerPixel = 15.0;
// Farther than any screen; keeps a huge stored number from overflowing a pixel coordinate.
constexpr double FarthestPixel = 1e7;

// A stored number: the program writes plain numbers, but accept the user's own format as well.
std::optional<double> storedNumber(const QVariant& v)
{
    const QString text = v.toString().trimmed();
    bool ok = false;
    double d = text.toDouble(&ok);
    if (!ok)
        d = QLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

int pixelsOf(double twips)
{
    return int(std::lround(std::clamp(twips / TwipsPerPixel, -FarthestPixel, FarthestPixel)));
}
} // namespace

ProgramSettings::ProgramSettings()
    : QSettings(QSettings::NativeFormat, QSettings::UserScope, Name, Name)
{
    setFallbacksEnabled(false);
    // The file's size and time when it was last found faulty.
    static QString faultyState;
    const QFileInfo file(fileName());
    const QString state = file.exists() ? QStringLiteral("%1 %2").arg(file.size()).arg(
                              file.lastModified().toMSecsSinceEpoch())
                                        : QString();
    if (status() != QSettings::NoError)
        faultyState = state;
    unreadable_ = status() != QSettings::NoError || (!state.isEmpty() && state == faultyState);
}

bool safeToStore(const ProgramSettings& s)
{
    return !s.unreadable() && s.isWritable();
}

void carryOverOldSettings()
{
    ProgramSettings now;
    if (QFile::exists(now.fileName()) || !safeToStore(now))
        return;
    struct Old {
        const char* file; // the organisation name it was kept under
        QStringList keys;
    };
    const Old olds[] = {
        {"numbrella", {QStringLiteral("File/Show Tips at Startup")}},
        {"Numbrella", {MainLeft, MainTop, MainWidth, MainHeight}},
    };
    for (const Old& old : olds) {
        QSettings from(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(old.file));
        from.setFallbacksEnabled(false);
        for (const QString& key : old.keys)
            if (from.contains(key) && !now.contains(key))
                now.setValue(key, from.value(key));
    }
}

std::optional<QPoint> storedMainPlacement()
{
    const ProgramSettings s;
    const std::optional<double> left = storedNumber(s.value(MainLeft));
    const std::optional<double> top = storedNumber(s.value(MainTop));
    if (!left || !top)
        return std::nullopt;
    return QPoint(pixelsOf(*left), pixelsOf(*top));
}

void storeMainPlacement(const QRect& frame)
{
    ProgramSettings s;
    if (!safeToStore(s))
        return;
    auto twips = [](int pixels) { return calc::formatShortest(double(float(pixels * 15))); };
    s.setValue(MainLeft, twips(frame.left()));
    s.setValue(MainTop, twips(frame.top()));
    s.setValue(MainWidth, twips(frame.width()));
    s.setValue(MainHeight, twips(frame.height()));
}

} // namespace shell
