#include "evaluator/forms.h"

namespace evaluator {

calc::FormMap forms()
{
    return {};
}

} // namespace evaluator
