#pragma once
// Shared pieces of the fuzz targets: the input as text, the locale picked by an input byte, and
// a check that stops the run with a readable report (libFuzzer then saves the input).
#include <QLocale>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void fail(const char* what, const QString& detail, const char* file, int line)
{
    std::fprintf(stderr, "\n*** %s:%d: %s\n*** %s\n", file, line, what,
                 detail.toUtf8().constData());
    std::abort();
}

#define FUZZ_CHECK(cond, detail)                                                                   \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::fuzz::fail("check failed: " #cond, (detail), __FILE__, __LINE__);                    \
    } while (0)

// The locales the number texts are tried in: point and comma grouping, comma and point
// decimals, a blank group separator, native digits and right-to-left marks.
inline const QLocale& localeFor(std::uint8_t byte)
{
    static const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Arabic, QLocale::Egypt),
    };
    return locales[byte % 4];
}

inline void useLocale(std::uint8_t byte) { QLocale::setDefault(localeFor(byte)); }

inline QString utf8(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A value for a report: all 17 digits.
inline QString full(double x) { return QString::number(x, 'g', 17); }

inline bool hasNonFiniteWord(const QString& s)
{
    return s.contains(QLatin1String("inf"), Qt::CaseInsensitive)
        || s.contains(QLatin1String("nan"), Qt::CaseInsensitive);
}

} // namespace fuzz
