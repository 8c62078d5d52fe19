#include "finance/controls.h"

#include "core/number_text.h"

#include <QRadioButton>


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

QString preset(double x, int decimals)
{
    return calc::format_grouped(x, decimals);
}

} // namespace finance
