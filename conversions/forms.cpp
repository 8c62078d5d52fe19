#include "conversions/forms.h"

#include "conversions/CompFrm.h"
#include "conversions/Form13.h"
#include "conversions/Form14.h"
#include "conversions/Form26.h"
#include "conversions/Form28.h"
#include "conversions/Form30.h"
#include "conversions/Form31.h"
#include "conversions/Form7.h"
#include "conversions/Form9.h"
#include "conversions/Liquid.h"

namespace conversions {

calc::FormMap forms()
{
    return {
        {"Form30", [] { return new Form30; }}, {"Form31", [] { return new Form31; }},
        {"Form14", [] { return new Form14; }}, {"Form13", [] { return new Form13; }},
        {"Liquid", [] { return new Liquid; }}, {"CompFrm", [] { return new CompFrm; }},
        {"Form28", [] { return new Form28; }}, {"Form9", [] { return new Form9; }},
        {"Form26", [] { return new Form26; }}, {"Form7", [] { return new Form7; }},
    };
}

} // namespace conversions
