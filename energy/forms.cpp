#include "energy/forms.h"

namespace energy {

calc::FormMap forms()
{
    return {};
}

} // namespace energy
