#include "finance/controls.h"

#include "common/failure.h"
#include "common/numtext.h"

#include <QRadioButton>

#include <cmath>

namespace finance {

// An exclusive option refuses to be unchecked directly; lift the exclusivity for the moment.
void deselect(std::initializer_list<QRadioButton*> options)
{
    for (QRadioButton* o : options) {
        if (!o->isChecked())
            continue;
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

int chosen(std::initializer_list<const QRadioButton*> options)
{
    int i = 0;
    for (const QRadioButton* o : options) {
        ++i;
        if (o->isChecked())
            return i;
    }
    return 0;
}

QString preset(double x, int decimals)
{
    return calc::format_grouped(x, decimals);
}

double quotient(double a, double b)
{
    if (b == 0.0)
        calc::raise(calc::DivisionByZero);
    return calc::div(a, b);
}

} // namespace finance
