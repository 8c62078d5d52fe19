#include "geometry/forms.h"

namespace geometry {

calc::FormMap forms()
{
    return {};
}

} // namespace geometry
