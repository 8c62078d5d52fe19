// parseStrict over any text in four locales: it gives a finite number or raises CalcError 13
// (not a number) or 6 (beyond a double), nothing else. Whatever number it reads must pass the
// number-text oracle with parseStrict as the reader (fuzzsupport.h). The first byte picks the
// locale and the decimals of formatGrouped; the rest is the text as UTF-8.
#include "core/failure.h"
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
        x = calc::parseStrict(text);
    } catch (const calc::CalcError& e) {
        FUZZ_CHECK(e.number() == calc::TypeMismatch || e.number() == calc::Overflow,
                   QStringLiteral("%1: \"%2\" raises %3").arg(QLocale().name(), text).arg(e.number()));
        return 0;
    } catch (...) {
        fuzz::fail("parseStrict threw something else than CalcError", text, __FILE__, __LINE__);
    }
    FUZZ_CHECK(std::isfinite(x), text + QLatin1String(" -> ") + fuzz::full(x));
    fuzz::checkNumberTexts(x, decimals, calc::parseStrict, "parseStrict");
    return 0;
}
