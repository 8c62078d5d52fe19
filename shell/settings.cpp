/*
 * Keeps the program's settings in memory and writes changes into an INI file shaped as Qt's
 * settings write it, changing only the lines of the keys it stores so the rest of the file stays
 * as it was. ProgramSettings::instance() loads once: it reads its own keys from the file, or
 * carries them over from older files when the file is absent, and stops storing when the file is
 * not a regular file, is too large or unreadable, or holds lines it would not keep. setValue()
 * updates the value in memory, queues it as pending and restarts a single-shot timer. storeNow(),
 * on that timer or at quit, takes the lock, rereads the file, merges the pending values with
 * withSettings() and writes the result through QSaveFile. The free functions at the end turn the
 * stored texts into the window placement in twips, the appearance and on/off switches, and back.
 */
#include "shell/settings.h"

#include "core/number_text.h"
#include "core/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace calc;

namespace shell {

namespace {
const QString Name = QStringLiteral("Numbrella");
const QString TipsKey = QStringLiteral("File/Show Tips at Startup");
const QString MainLeft = QStringLiteral("Settings/MainLeft");
const QString MainTop = QStringLiteral("Settings/MainTop");
const QString MainWidth = QStringLiteral("Settings/MainWidth");
const QString MainHeight = QStringLiteral("Settings/MainHeight");
// Placement is stored in units of 1/15 pixel: a frame left at 100 pixels is written as 1500 and
// read back as 1500 / 15 = 100.
constexpr double TwipsPerPixel = 15.0;
// Farther than any screen; keeps a huge stored number from overflowing a pixel coordinate.
constexpr double FarthestPixel = 1e7;
// A lock older than this whose owner cannot be told is taken as left behind. Stores take
// milliseconds.
constexpr int StaleLockMs = 10000;

// The settings file sits in a "Numbrella" folder within this location; the older files sit
// directly in it.
QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Says something about the settings on the standard error, once in the life of the program.
void tellOnce(const QString& what)
{
    // The set is static, so a message repeated by later failed loads or stores is printed only the
    // first time.
    static QSet<QString> told;
    if (told.contains(what))
        return;
    told.insert(what);
    std::fprintf(stderr, "numbrella: %s\n", qPrintable(what));
    std::fflush(stderr);
}

// ---- The INI text, as Qt's settings write it ------------------------------------------------

// "Group/Name" as its section and its key within it; a key without a group is in [General].
std::pair<QString, QString> splitKey(const QString& key)
{
    // Only the first slash splits: "Settings/MainLeft" gives section "Settings" and key
    // "MainLeft", while "a/b/c" gives "a" and "b/c", which escapedKey writes as "b\c".
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0)
        return {QStringLiteral("General"), key};
    return {key.left(slash), key.mid(slash + 1)};
}

// Letters, digits, '_', '-' and '.' stay as they are, a slash becomes a backslash, other Latin-1
// characters become %XX and the rest %UXXXX; "Show Tips at Startup" becomes
// "Show%20Tips%20at%20Startup".
QByteArray escapedKey(const QString& key)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == u'/') {
            out += '\\';
        } else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                   || u == u'_' || u == u'-' || u == u'.') {
            out += char(u);
        } else if (u <= 0xFF) {
            out += '%';
            out += hex[u / 16];
            out += hex[u % 16];
        } else {
            out += "%U";
            // Four hex digits, highest nibble first: the code unit 0x1234 is written as "%U1234".
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(u >> shift) & 0xF];
        }
    }
    return out;
}

// Reverses escapedKey on the decoded text; a '%' that is not followed by valid hex digits is kept
// as a literal '%'.
QString unescapedKey(const QByteArray& raw)
{
    const QString text = QString::fromUtf8(raw);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            out += u'/';
            continue;
        }
        if (c == u'%') {
            bool ok = false;
            // i + 5 must be inside the text so that all four digits after "%U" exist; skipping
            // five more characters plus the loop's ++i moves past the whole escape.
            if (i + 5 < text.size() && text[i + 1] == u'U') {
                const uint u = text.mid(i + 2, 4).toUInt(&ok, 16);
                if (ok) {
                    out += QChar(char16_t(u));
                    i += 5;
                    continue;
                }
            }
            // When there are fewer than two characters after '%', ok stays false and the '%' is
            // copied as it is.
            const uint u = i + 2 < text.size() ? text.mid(i + 1, 2).toUInt(&ok, 16) : 0;
            if (ok) {
                out += QChar(char16_t(u));
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// The program's values are numbers: written as they are; anything else is quoted.
QByteArray escapedValue(const QString& text)
{
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
            || c == u'.' || c == u'+' || c == u'-';
    });
    if (plain)
        return text.toUtf8();
    // In a quoted value, each '"' and '\' gets a backslash in front of it; every other UTF-8 byte
    // is copied unchanged.
    QByteArray out = "\"";
    for (const char b : text.toUtf8()) {
        if (b == '"' || b == '\\')
            out += '\\';
        out += b;
    }
    return out + '"';
}

QString unescapedValue(const QByteArray& raw)
{
    // Unquoted text holding a comma is a list in Qt's format, not a single value, so it reads as
    // an empty text.
    const QString text = QString::fromUtf8(raw.trimmed());
    if (!text.startsWith(u'"'))
        return text.contains(u',') ? QString() : text; // several texts: a list
    QString out;
    qsizetype i = 1;
    // Reads up to the first quote that is not escaped; a backslash is dropped and the character
    // after it is taken as it stands.
    for (; i < text.size() && text[i] != u'"'; ++i) {
        if (text[i] == u'\\' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    // A comma after the closing quote also marks a list.
    if (text.mid(i + 1).contains(u','))
        return QString();
    return out;
}

// Other covers comments and anything that is neither a section nor a setting; understoodSettings
// refuses a file that holds any such line.
struct Line {
    enum class Kind { Blank, Section, Setting, Other } kind = Kind::Other;
    QString name;       // the section's, or the setting's key, unescaped
    QByteArray value;   // a setting's text as written
};

// A section needs '[' and ']' at both ends of the trimmed line; a setting needs '=' with a
// non-empty key before it, so "=5", "text" and "; note" are all Other.
Line lineOf(const QByteArray& raw)
{
    const QByteArray t = raw.trimmed();
    if (t.isEmpty())
        return {Line::Kind::Blank, {}, {}};
    if (t.startsWith('[') && t.endsWith(']'))
        return {Line::Kind::Section, unescapedKey(t.mid(1, t.size() - 2)), {}};
    if (t.startsWith(';') || t.startsWith('#'))
        return {};
    const qsizetype equals = t.indexOf('=');
    if (equals <= 0 || t.left(equals).trimmed().isEmpty())
        return {};
    // The value keeps the raw bytes after '=', which unescapedValue trims.
    return {Line::Kind::Setting, unescapedKey(t.left(equals).trimmed()), t.mid(equals + 1)};
}

// Drops the UTF-8 byte order mark so that it does not end up in the first line's text.
QByteArray withoutMark(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
}

} // namespace

// Storing goes ahead only into a file this passes: no larger than largest, no control bytes but
// tab, CR and LF, valid UTF-8, and every line blank, a section or a setting.
bool understoodSettings(const QByteArray& bytes)
{
    if (bytes.size() > ProgramSettings::largest)
        return false;
    const QByteArray text = withoutMark(bytes);
    for (const char b : text) {
        const auto u = static_cast<unsigned char>(b);
        if ((u < 0x20 && b != '\t' && b != '\r' && b != '\n') || u == 0x7F)
            return false;
    }
    // A stateless decoder reports through hasError any invalid sequence anywhere in the text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(text); // decoding happens here, where it becomes a text
    if (utf8.hasError())
        return false;
    // Lines end in CR in a CRLF file; lineOf's trim removes it, so such files pass as well.
    for (const QByteArray& raw : text.split('\n'))
        if (lineOf(raw).kind == Line::Kind::Other)
            return false;
    return true;
}

// Follows the current section line by line, so a key found under another section does not match.
std::optional<QString> settingsValue(const QByteArray& bytes, const QString& key)
{
    const auto [group, name] = splitKey(key);
    QString section;
    std::optional<QString> found;
    for (const QByteArray& raw : withoutMark(bytes).split('\n')) {
        const Line line = lineOf(raw);
        if (line.kind == Line::Kind::Section)
            section = line.name;
        else if (line.kind == Line::Kind::Setting && section == group && line.name == name)
            found = unescapedValue(line.value); // the last one counts, as Qt reads it
    }
    return found;
}

// For each value, replaces every line of that key within its group; otherwise it inserts after the
// last non-blank line of the group's last section, or appends a new section. Example:
// "[Settings]\nMainLeft=1500\n" with Settings/MainTop = 300 gives
// "[Settings]\nMainLeft=1500\nMainTop=300\n".
QByteArray withSettings(const QByteArray& bytes, const std::vector<std::pair<QString, QString>>& values)
{
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    QList<QByteArray> lines = withoutMark(bytes).split('\n');
    // Splitting leaves an empty element after the final newline; dropping it keeps each rewrite
    // from adding one more blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const auto& [key, text] : values) {
        const auto [group, name] = splitKey(key);
        const QByteArray written = escapedKey(name) + '=' + escapedValue(text);
        QString section;
        qsizetype lastInSection = -1; // the last line of the group's last section that is not blank
        bool replaced = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const Line line = lineOf(lines[i]);
            if (line.kind == Line::Kind::Section) {
                section = line.name;
                // The header itself counts, so an empty section gets its first setting right after
                // the header.
                if (section == group)
                    lastInSection = i;
            } else if (section == group && line.kind != Line::Kind::Blank) {
                lastInSection = i;
                if (line.kind == Line::Kind::Setting && line.name == name) {
                    lines[i] = written;
                    replaced = true;
                }
            }
        }
        if (replaced)
            continue;
        if (lastInSection >= 0) {
            lines.insert(lastInSection + 1, written);
        } else {
            // A new section is set off by a blank line unless the text is empty or already ends
            // with a blank line.
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines.append(QByteArray());
            lines.append('[' + escapedKey(group) + ']');
            lines.append(written);
        }
    }
    // The byte order mark is written back only when the input had one.
    QByteArray out = marked ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QByteArray& line : lines)
        out += line + '\n';
    return out;
}

QString settingsPath()
{
    return configFolder() + u'/' + Name + u'/' + Name + QStringLiteral(".conf");
}

ProgramSettings& ProgramSettings::instance()
{
    // Created and loaded on the first call and never deleted; the aboutToQuit store is connected
    // only if an application already exists at that first call.
    static ProgramSettings* settings = [] {
        auto* s = new ProgramSettings;
        s->load();
        return s;
    }();
    return *settings;
}

ProgramSettings::ProgramSettings()
{
    // Each setValue restarts this single-shot timer, so a burst of changes is stored once, pauseMs
    // after the last of them.
    pause_.setSingleShot(true);
    pause_.setInterval(pauseMs);
    connect(&pause_, &QTimer::timeout, this, [this] { storeNow(); });
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { storeNow(); });
}

// From now on, changes stay in memory only, and the changes still waiting to be stored are
// dropped.
void ProgramSettings::stopStoring(const QString& why)
{
    storable_ = false;
    pending_.clear();
    pause_.stop();
    tellOnce(why);
}

void ProgramSettings::load()
{
    // Stores what is pending for the previous path before the values and the path are reset.
    storeNow();
    path_ = settingsPath();
    values_.clear();
    pending_.clear();
    storable_ = true;
    const QString leftAlone = QStringLiteral("the settings file %1 %2; it is left as it is, and "
                                             "settings changed now last until the program ends.");

    // Skips keys that are already known, so among several sources the first to hold a key supplies
    // it; carried values are also queued to go into the new file.
    auto keep = [this](const QByteArray& bytes, const QStringList& keys, bool carried) {
        for (const QString& key : keys) {
            if (value(key))
                continue;
            if (const std::optional<QString> text = settingsValue(bytes, key)) {
                values_.push_back({key, *text});
                if (carried)
                    pending_.emplace_back(key, *text);
            }
        }
    };
    // Only these keys are read; other keys in the file are left untouched, because a store
    // rewrites only the pending keys.
    const QStringList ownKeys = {TipsKey, QLatin1String(KeepHistoryKey), QLatin1String(AppearanceKey), MainLeft, MainTop, MainWidth, MainHeight};

    switch (fileKind(path_)) {
    case FileKind::Other:
        stopStoring(leftAlone.arg(path_, QStringLiteral("is not a regular file")));
        break;
    case FileKind::Regular: {
        bool whole = false;
        const std::optional<QByteArray> bytes = readRegularFile(path_, largest, &whole);
        if (!bytes) {
            stopStoring(leftAlone.arg(path_, QStringLiteral("cannot be read")));
        } else if (!whole) {
            stopStoring(leftAlone.arg(path_, QStringLiteral("is larger than a settings file")));
        } else {
            // Values are taken before the file is checked, so a file with comments still supplies
            // its settings but is never written.
            keep(*bytes, ownKeys, false);
            if (!understoodSettings(*bytes))
                stopStoring(leftAlone.arg(
                    path_, QStringLiteral("holds lines that are not settings (comments, text or "
                                          "bytes this program would not keep)")));
        }
        break;
    }
    case FileKind::Absent: {
        // Earlier versions kept the tips choice in "numbrella.conf" and the placement in
        // "Numbrella.conf", both directly in the settings folder: carried over once.
        const struct {
            const char* file;
            QStringList keys;
        } olds[] = {
            {"numbrella", {TipsKey}},
            {"Numbrella", {MainLeft, MainTop, MainWidth, MainHeight}},
        };
        // The old files are only read; the timer started below writes their values into the new
        // file.
        for (const auto& old : olds) {
            const QString oldPath = configFolder() + u'/' + QLatin1String(old.file) + QStringLiteral(".conf");
            if (const std::optional<QByteArray> bytes = readRegularFile(oldPath, largest))
                keep(*bytes, old.keys, true);
        }
        break;
    }
    }
    // With HOME empty, values still change in memory but nothing is stored.
    if (storable_ && qEnvironmentVariableIsEmpty("HOME")) {
        storable_ = false;
        pending_.clear();
    }
    if (!pending_.empty())
        pause_.start();
}

std::optional<QString> ProgramSettings::value(const QString& key) const
{
    // setValue keeps one entry per key, so the first match is the only one.
    for (const Entry& e : values_)
        if (e.key == key)
            return e.text;
    return std::nullopt;
}

void ProgramSettings::setValue(const QString& key, const QString& text)
{
    // Memory is updated before the storable_ check, so value() returns the change even when
    // storing has stopped.
    auto it = std::find_if(values_.begin(), values_.end(), [&](const Entry& e) { return e.key == key; });
    if (it != values_.end())
        it->text = text;
    else
        values_.push_back({key, text});
    if (!storable_)
        return;
    auto p = std::find_if(pending_.begin(), pending_.end(), [&](const auto& e) { return e.first == key; });
    if (p != pending_.end())
        p->second = text;
    else
        pending_.emplace_back(key, text);
    pause_.start();
}

// Returns true only when nothing is left pending and storing is allowed; a busy lock, a folder
// that cannot be made or a failed write keeps pending_, so the next store or the one at quit tries
// again.
bool ProgramSettings::storeNow()
{
    pause_.stop();
    if (pending_.empty() || !storable_)
        return pending_.empty() && storable_;
    const QString leftAlone = QStringLiteral("the settings file %1 %2 now; it is left as it is, "
                                             "and settings changed now last until the program ends.");
    const FileKind kind = fileKind(path_);
    if (kind == FileKind::Other) {
        stopStoring(leftAlone.arg(path_, QStringLiteral("is not a regular file")));
        return false;
    }
    // The lock is the one Qt's settings take for the same file. Only a regular file (or none)
    // there is taken or waited on, and that for a moment only.
    const QString lockPath = path_ + QStringLiteral(".lock");
    // The lock path must be absent or a regular file, and not a link.
    if (fileKind(lockPath) == FileKind::Other || isLink(lockPath)) {
        stopStoring(QStringLiteral("%1 is not a lock file; settings changed now last until the "
                                   "program ends.").arg(lockPath));
        return false;
    }
    if (kind == FileKind::Absent && !QDir().mkpath(QFileInfo(path_).absolutePath()))
        return false;
    QLockFile lock(lockPath);
    lock.setStaleLockTime(StaleLockMs);
    // Waits at most lockWaitMs; a lock older than StaleLockMs whose owner cannot be told is taken
    // over.
    if (!lock.tryLock(lockWaitMs)) {
        // Tried again at the next store, and at exit.
        tellOnce(QStringLiteral("%1 is held by another program; the settings are stored once "
                                "it is free, if the program runs until then.").arg(lockPath));
        return false;
    }

    // What the file holds now (another run of the program may have stored since), with this
    // run's changes on top. A link is written through to its target, which must be a settings
    // file read whole.
    QString target = path_;
    QByteArray bytes;
    // Reread under the lock, so values another run has stored since the load are kept and only the
    // pending keys change.
    if (fileKind(path_) == FileKind::Regular) {
        // Writing to the canonical target keeps the link in place.
        if (isLink(path_))
            target = QFileInfo(path_).canonicalFilePath();
        bool whole = false;
        const std::optional<QByteArray> now = readRegularFile(target, largest, &whole);
        if (!now || !whole || !understoodSettings(*now)) {
            stopStoring(leftAlone.arg(path_, QStringLiteral("holds what this program would not keep")));
            return false;
        }
        bytes = *now;
    } else if (fileKind(path_) == FileKind::Other) {
        stopStoring(leftAlone.arg(path_, QStringLiteral("is not a regular file")));
        return false;
    }
    const QByteArray written = withSettings(bytes, pending_);
    // When the merge changes nothing, no write is made, but the pending values still count as
    // stored.
    if (written != bytes) {
        QSaveFile file(target);
        // QSaveFile writes a temporary file and renames it on commit; without the direct-write
        // fallback, commit fails rather than write over the file in place.
        file.setDirectWriteFallback(false);
        if (!file.open(QIODevice::WriteOnly) || file.write(written) != written.size() || !file.commit())
            return false;
    }
    pending_.clear();
    return true;
}

namespace {

// A stored number: the program writes plain numbers, but accept the user's own format as well.
std::optional<double> storedNumber(const std::optional<QString>& stored)
{
    // Tries the C format first, then the system locale, so "1500,5" also reads where the comma is
    // the decimal sign; infinities and NaN are refused.
    if (!stored)
        return std::nullopt;
    const QString text = stored->trimmed();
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
    // Clamps before rounding: 1e12 twips gives about 6.7e10 pixels, held to 1e7, which fits in an
    // int.
    return int(std::lround(std::clamp(twips / TwipsPerPixel, -FarthestPixel, FarthestPixel)));
}

} // namespace

std::optional<QPoint> storedMainPlacement()
{
    const ProgramSettings& s = ProgramSettings::instance();
    const std::optional<double> left = storedNumber(s.value(MainLeft));
    const std::optional<double> top = storedNumber(s.value(MainTop));
    // Both left and top must be stored numbers; otherwise there is no placement.
    if (!left || !top)
        return std::nullopt;
    return QPoint(pixelsOf(*left), pixelsOf(*top));
}

void storeMainPlacement(const QRect& frame)
{
    ProgramSettings& s = ProgramSettings::instance();
    // Pixels times 15, passed through float before formatting; a left edge of 100 is stored as
    // "1500".
    auto twips = [](int pixels) { return calc::formatShortest(double(float(pixels * 15))); };
    s.setValue(MainLeft, twips(frame.left()));
    s.setValue(MainTop, twips(frame.top()));
    s.setValue(MainWidth, twips(frame.width()));
    s.setValue(MainHeight, twips(frame.height()));
}

ui::Appearance storedAppearance()
{
    // Trimmed and compared without case, so " dark " reads as Dark; an absent or unknown text
    // gives Follow.
    const QString v = ProgramSettings::instance().value(QLatin1String(AppearanceKey)).value_or(QString()).trimmed();
    if (v.compare(QLatin1String("Light"), Qt::CaseInsensitive) == 0)
        return ui::Appearance::Light;
    if (v.compare(QLatin1String("Dark"), Qt::CaseInsensitive) == 0)
        return ui::Appearance::Dark;
    return ui::Appearance::Follow;
}

void storeAppearance(ui::Appearance a)
{
    const char* text = a == ui::Appearance::Light ? "Light" : a == ui::Appearance::Dark ? "Dark" : "Follow";
    ProgramSettings::instance().setValue(QLatin1String(AppearanceKey), QLatin1String(text));
}

bool switchedOn(const QString& key)
{
    const std::optional<QString> v = ProgramSettings::instance().value(key);
    // An absent key is on; so is any text that is not an integer, like "false", and only an
    // integer 0 such as " 0 " is off.
    if (!v)
        return true;
    bool ok = false;
    const int n = v->trimmed().toInt(&ok);
    return !ok || n != 0;
}

} // namespace shell
