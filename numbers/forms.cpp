#include "numbers/forms.h"

namespace numbers {

calc::FormMap forms()
{
    return {};
}

} // namespace numbers
