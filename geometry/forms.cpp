/*
 * Gives a map from each form's name to a function that builds a new window of that form. There are
 * seven entries, each keyed by its class name, and every call of a function makes a fresh window.
 */
#include "geometry/forms.h"

#include "geometry/Form19.h"
#include "geometry/Form20.h"
#include "geometry/Form6.h"
#include "geometry/Form8.h"
#include "geometry/Oangle.h"
#include "geometry/Trig.h"
#include "geometry/angle.h"

namespace geometry {

calc::FormMap forms()
{
    return {
        {QStringLiteral("Trig"), [] { return new Trig; }},
        {QStringLiteral("angle"), [] { return new angle; }},
        {QStringLiteral("Oangle"), [] { return new Oangle; }},
        {QStringLiteral("Form6"), [] { return new Form6; }},
        {QStringLiteral("Form8"), [] { return new Form8; }},
        {QStringLiteral("Form20"), [] { return new Form20; }},
        {QStringLiteral("Form19"), [] { return new Form19; }},
    };
}

} // namespace geometry
