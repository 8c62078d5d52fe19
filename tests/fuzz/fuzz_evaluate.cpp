// The evaluator over any text: it answers one of its error texts or a value in result form.
// A value must be the result form of a currency count (digits, at most four decimals, no
// exponent, never "inf" or "nan"), and where the count reads back exactly it must come back
// unchanged when evaluated again. The input is the expression as UTF-8.
#include "core/number_text.h"
#include "evaluator/EvalFunc.h"
#include "fuzzsupport.h"

namespace {

bool isErrorText(const QString& r)
{
    for (const char* e : {EvalFunc::ErrEmpty, EvalFunc::ErrCharacter, EvalFunc::ErrParentheses,
                          EvalFunc::ErrSign, EvalFunc::ErrDivision, EvalFunc::ErrLength,
                          EvalFunc::ErrOverflow, EvalFunc::ErrPower})
        if (r == QLatin1String(e))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool once = (fuzz::useLocale(0), true);
    (void)once;
    const QString expression = fuzz::utf8(data, size);
    QString r;
    try {
        r = EvalFunc::Evaluate(expression);
    } catch (...) {
        fuzz::fail("Evaluate threw", expression, __FILE__, __LINE__);
    }
    const QString report = QLatin1String("\"") + expression + QLatin1String("\" -> \"") + r
        + QLatin1String("\"");
    if (r.startsWith(u'*')) {
        FUZZ_CHECK(isErrorText(r), report);
        return 0;
    }
    FUZZ_CHECK(!r.isEmpty() && !fuzz::hasNonFiniteWord(r), report);
    for (QChar c : r)
        FUZZ_CHECK(c == u'-' || c == u'.' || (c >= u'0' && c <= u'9'), report);

    // Up to 1E11 a double holds every count of ten-thousandths exactly.
    const double value = calc::parse_plain_val(r);
    if (std::fabs(value) < 1e11) {
        const auto count = EvalFunc::ToCurrency(value);
        FUZZ_CHECK(count && EvalFunc::ResultForm(*count) == r, report);
        FUZZ_CHECK(EvalFunc::Evaluate(r) == r, report + QLatin1String(" evaluates again to \"")
                                                   + EvalFunc::Evaluate(r) + QLatin1String("\""));
    }
    return 0;
}
