#include "finance/forms.h"

#include "finance/Aloan.h"
#include "finance/Amour.h"
#include "finance/DLtime.h"
#include "finance/Form1.h"
#include "finance/Form17.h"
#include "finance/Form18.h"
#include "finance/Form2.h"
#include "finance/Form3.h"
#include "finance/Form5.h"
#include "finance/Pay.h"
#include "finance/danger.h"

namespace finance {

// The years-owned help dialog is a window of its own that the auto costs calculator shows
// directly; everything else lives in the work area.
calc::FormMap forms()
{
    return {
        {QStringLiteral("Amour"), [] { return new Amour; }},
        {QStringLiteral("Aloan"), [] { return new Aloan; }},
        {QStringLiteral("Pay"), [] { return new Pay; }},
        {QStringLiteral("Form17"), [] { return new Form17; }},
        {QStringLiteral("Form18"), [] { return new Form18; }},
        {QStringLiteral("danger"), [] { return new danger; }},
        {QStringLiteral("Form1"), [] { return new Form1; }},
        {QStringLiteral("Form2"), [] { return new Form2; }},
        {QStringLiteral("Form3"), [] { return new Form3; }},
        {QStringLiteral("Form5"), [] { return new Form5; }},
        {QStringLiteral("DLtime"), [] { return new DLtime; }},
    };
}

} // namespace finance
