// parse_val reads any text in the locale the first byte picks: it never throws and never gives
// infinity or NaN. Whatever number it reads is then written by format_grouped, format_shortest
// and format_currency, and each written text must read back through parse_val as the value it
// shows. The first byte also picks the decimals of format_grouped; the rest is the text as UTF-8.
#include "core/number_text.h"
#include "fuzzsupport.h"

namespace {

double rounded(double x, int decimals)
{
    return calc::round_decimal_text(x, decimals).toDouble();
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
        x = calc::parse_val(text);
    } catch (...) {
        fuzz::fail("parse_val threw", text, __FILE__, __LINE__);
    }
    FUZZ_CHECK(std::isfinite(x), text + QLatin1String(" -> ") + fuzz::full(x));

    const auto report = [&](const QString& written, double read) {
        return QStringLiteral("%1: \"%2\" reads as %3, written as \"%4\", read back as %5")
            .arg(QLocale().name(), text, fuzz::full(x), written, fuzz::full(read));
    };
    const QString grouped = calc::format_grouped(x, decimals);
    const double g = calc::parse_val(grouped);
    FUZZ_CHECK(g == rounded(x, decimals), report(grouped, g));

    const QString shortest = calc::format_shortest(x);
    const double s = calc::parse_val(shortest);
    FUZZ_CHECK(std::fabs(s - x) <= std::fabs(x) * 1e-14, report(shortest, s));

    // Every locale tried here shows its currency with two decimals.
    const QString currency = calc::format_currency(x);
    const double c = calc::parse_val(currency);
    FUZZ_CHECK(c == rounded(x, 2), report(currency, c));
    return 0;
}
