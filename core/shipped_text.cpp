#include "core/shipped_text.h"

#include "core/translations.h"

#include "core/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace calc {

namespace {

// The characters of bytes 0x80 to 0x9F in Windows-1252, where the shipped texts were written;
// the rest of its bytes are Latin-1. The five bytes that code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become U+FFFD, the replacement character, rather than invisible controls.
constexpr char16_t windows1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, // 88-8F
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178, // 98-9F
};

// One character for each byte, so that a text is as long as the bytes read.
QString fromWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        *out++ = byte >= 0x80 && byte <= 0x9F ? windows1252[byte - 0x80] : char16_t(byte);
    }
    return text;
}

} // namespace

std::optional<QString> readShippedText(const QString& path, qsizetype limit)
{
    const std::optional<QByteArray> bytes = readRegularFile(path, limit);
    if (!bytes)
        return std::nullopt;
    return fromWindows1252(*bytes);
}

QStringList shippedTextFolders(const QString& programFolder)
{
    QStringList folders;
    if (!programFolder.isEmpty()) {
        folders << QDir::cleanPath(programFolder);
        folders << QDir::cleanPath(programFolder + QStringLiteral("/../share/numbrella"));
    }
    const QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& d : data)
        folders << QDir::cleanPath(d + QStringLiteral("/numbrella"));
    folders.removeDuplicates();
    return folders;
}

QString locateShippedText(const QStringList& folders, const QString& name)
{
    if (folders.isEmpty())
        return name;
    // A text in the user's language, where the install has one, before the English.
    for (const QString& language : textLanguages()) {
        for (const QString& folder : folders) {
            const QFileInfo info(folder + u'/' + language + u'/' + name);
            if (info.exists() || info.isSymLink())
                return info.filePath();
        }
    }
    for (const QString& folder : folders) {
        const QString path = folder + u'/' + name;
        // exists() is false for a link to nothing; such a link still stands in the way.
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink())
            return path;
    }
    return folders.first() + u'/' + name;
}

namespace {

// Where the piece of `line` that starts at `from` ends: the whole rest when it is short
// enough, else after the last blank of the allowed length (if it lies in its second half), else
// at the allowed length, never between the two halves of a surrogate pair.
qsizetype pieceEnd(QStringView line, qsizetype from)
{
    if (line.size() - from <= longestLine)
        return line.size();
    qsizetype end = from + longestLine;
    for (qsizetype i = end - 1; i >= from + longestLine / 2; --i) {
        if (line[i] == u' ' || line[i] == u'\t')
            return i + 1;
    }
    if (line[end - 1].isHighSurrogate())
        --end;
    return end;
}

} // namespace

QString forLayout(const QString& text)
{
    // Most texts need nothing: count the lines and find the longest first.
    qsizetype lines = 1;
    qsizetype longest = 0;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++lines;
            longest = qMax(longest, run);
            run = 0;
        } else {
            ++run;
        }
    }
    longest = qMax(longest, run);
    if (longest <= longestLine && lines <= mostBlocks)
        return text;

    // Lines of at most longestLine characters.
    QList<QStringView> pieces;
    const QStringView all(text);
    qsizetype start = 0;
    auto addLine = [&](QStringView line) {
        qsizetype from = 0;
        do {
            const qsizetype end = pieceEnd(line, from);
            pieces << line.mid(from, end - from);
            from = end;
        } while (from < line.size());
    };
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QChar c = all[i];
        if (c == u'\r' || c == u'\n') {
            addLine(all.mid(start, i - start));
            if (c == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    addLine(all.mid(start));

    // Few enough of them: one paragraph each. Otherwise paragraphs of about longestLine
    // characters, the lines inside them held apart by line separators.
    const bool group = pieces.size() > mostBlocks;
    QString out;
    out.reserve(text.size() + pieces.size());
    qsizetype paragraph = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            if (group && paragraph < longestLine) {
                out += QChar(QChar::LineSeparator);
            } else {
                out += u'\n';
                paragraph = 0;
            }
        }
        out += pieces[i];
        paragraph += pieces[i].size() + 1;
    }
    return out;
}

} // namespace calc
