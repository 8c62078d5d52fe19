/*
 * Maps each form name of this family to a lambda that creates a new window of that form with new
 * each time it is called.
 */
#include "numbers/forms.h"

#include "numbers/Form10.h"
#include "numbers/Form11.h"
#include "numbers/Form15.h"
#include "numbers/PercX.h"
#include "numbers/frmBinary.h"
#include "numbers/frmPrime.h"

namespace numbers {

calc::FormMap forms()
{
    return {
        {"Form10", [] { return new Form10; }},
        {"Form11", [] { return new Form11; }},
        {"Form15", [] { return new Form15; }},
        {"frmBinary", [] { return new frmBinary; }},
        {"frmPrime", [] { return new frmPrime; }},
        {"PercX", [] { return new PercX; }},
    };
}

} // namespace numbers
