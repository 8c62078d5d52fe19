// parse_strict over any text in four locales: it gives a finite number or raises CalcError 13
// (not a number) or 6 (beyond a double), nothing else. Whatever number it reads is then written
// by format_grouped, format_shortest and format_currency, and each written text must read back
// as the value it shows. The first byte picks the locale and the decimals of format_grouped;
// the rest is the text as UTF-8.
#include "core/failure.h"
#include "core/number_text.h"
#include "fuzzsupport.h"

namespace {

// The value a text written with `decimals` places stands for: x rounded by the shared rule.
double rounded(double x, int decimals)
{
    return calc::round_decimal_text(x, decimals).toDouble();
}

double readBack(const QString& written, const char* format, double x)
{
    try {
        return calc::parse_strict(written);
    } catch (const calc::CalcError& e) {
        fuzz::fail(format, QStringLiteral("%1: %2 is written as \"%3\", which raises %4")
                               .arg(QLocale().name(), fuzz::full(x), written)
                               .arg(e.number()),
                   __FILE__, __LINE__);
    }
}

void checkRoundTrips(double x, int decimals)
{
    const auto report = [&](const QString& written, double read) {
        return QStringLiteral("%1: %2 is written as \"%3\", read back as %4")
            .arg(QLocale().name(), fuzz::full(x), written, fuzz::full(read));
    };

    const QString grouped = calc::format_grouped(x, decimals);
    const double g = readBack(grouped, "format_grouped does not read back", x);
    FUZZ_CHECK(g == rounded(x, decimals), report(grouped, g));

    const QString shortest = calc::format_shortest(x);
    const double s = readBack(shortest, "format_shortest does not read back", x);
    FUZZ_CHECK(std::fabs(s - x) <= std::fabs(x) * 1e-14, report(shortest, s));

    // Every locale tried here shows its currency with two decimals.
    const QString currency = calc::format_currency(x);
    const double c = readBack(currency, "format_currency does not read back", x);
    FUZZ_CHECK(c == rounded(x, 2), report(currency, c));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::useLocale(data[0]);
    const int decimals = (data[0] >> 2) % 8;
    const QString text = fuzz::utf8(data + 1, size - 1);

    double x = 0.0;
    try {
        x = calc::parse_strict(text);
    } catch (const calc::CalcError& e) {
        FUZZ_CHECK(e.number() == calc::TypeMismatch || e.number() == calc::Overflow,
                   QStringLiteral("%1: \"%2\" raises %3").arg(QLocale().name(), text).arg(e.number()));
        return 0;
    } catch (...) {
        fuzz::fail("parse_strict threw something else than CalcError", text, __FILE__, __LINE__);
    }
    FUZZ_CHECK(std::isfinite(x), text + QLatin1String(" -> ") + fuzz::full(x));
    checkRoundTrips(x, decimals);
    return 0;
}
