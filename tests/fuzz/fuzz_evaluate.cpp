// The evaluator over any text: the input is the expression as UTF-8; the answer must pass the
// evaluator's oracle (fuzzsupport.h).
#include "core/expression.h"
#include "fuzzsupport.h"

using namespace calc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool once = (fuzz::useLocale(0), true);
    (void)once;
    const QString expression = fuzz::utf8(data, size);
    QString r;
    try {
        r = calc::evaluate(expression);
    } catch (...) {
        fuzz::fail("evaluate threw", expression, __FILE__, __LINE__);
    }
    fuzz::checkEvaluation(expression, r);
    return 0;
}
