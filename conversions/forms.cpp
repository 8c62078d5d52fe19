#include "conversions/forms.h"

namespace conversions {

calc::FormMap forms()
{
    return {};
}

} // namespace conversions
