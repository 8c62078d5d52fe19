// parse_val reads any text: it never throws, never gives infinity or NaN, and ignores the
// locale. The first byte picks the locale; the rest is the text as UTF-8.
#include "common/numtext.h"
#include "fuzzsupport.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString text = fuzz::utf8(data + 1, size - 1);

    fuzz::useLocale(0);
    double plain = 0.0;
    try {
        plain = calc::parse_val(text);
    } catch (...) {
        fuzz::fail("parse_val threw", text, __FILE__, __LINE__);
    }
    FUZZ_CHECK(std::isfinite(plain), text + QLatin1String(" -> ") + fuzz::full(plain));

    fuzz::useLocale(data[0]);
    const double local = calc::parse_val(text);
    FUZZ_CHECK(std::memcmp(&plain, &local, sizeof plain) == 0,
               QLocale().name() + QLatin1String(": ") + text + QLatin1String(" -> ")
                   + fuzz::full(local) + QLatin1String(" but ") + fuzz::full(plain));
    return 0;
}
