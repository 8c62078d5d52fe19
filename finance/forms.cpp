#include "finance/forms.h"

namespace finance {

calc::FormMap forms()
{
    return {};
}

} // namespace finance
