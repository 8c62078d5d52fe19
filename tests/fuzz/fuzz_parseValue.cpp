// parseValue reads any text in the locale the first byte picks: it never throws and never gives
// infinity or NaN. Whatever number it reads must pass the number-text oracle with parseValue as
// the reader (fuzzsupport.h). The first byte also picks the decimals of formatGrouped; the rest
// is the text as UTF-8. The checked reading of entries (checkedValue) refuses, or agrees.
#include "core/number_text.h"
#include "fuzzsupport.h"

using namespace calc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::useLocale(data[0]);
    const int decimals = (data[0] >> 2) % 8;
    const QString text = fuzz::utf8(data + 1, size - 1);

    double x = 0.0;
    try {
        x = calc::parseValue(text);
    } catch (...) {
        fuzz::fail("parseValue threw", text, __FILE__, __LINE__);
    }
    FUZZ_CHECK(std::isfinite(x), text + QLatin1String(" -> ") + fuzz::full(x));
    // The checked reading of an entry refuses, or reads what parseValue reads.
    try {
        const double checked = calc::checkedValue(text);
        FUZZ_CHECK(checked == x, text + QLatin1String(" -> ") + fuzz::full(checked));
    } catch (const calc::CalcError&) {
    } catch (...) {
        fuzz::fail("checkedValue threw what is not a CalcError", text, __FILE__, __LINE__);
    }
    fuzz::checkNumberTexts(x, decimals, calc::parseValue, "parseValue");
    return 0;
}
