#include "finance/controls.h"

#include "common/failure.h"
#include "common/numtext.h"

#include <QRadioButton>
#include <QRegularExpression>

#include <cfloat>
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

double entry(const QString& text)
{
    try {
        return calc::parse_strict(text);
    } catch (const calc::CalcError& e) {
        if (e.number() != calc::TypeMismatch)
            throw;
    }
    static const QRegularExpression plain(
        QStringLiteral(R"(^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\s*$)"));
    if (!plain.match(text).hasMatch())
        calc::raise(calc::TypeMismatch);
    // parse_plain_val gives the largest double for a number beyond one.
    const double v = calc::parse_plain_val(text);
    if (std::fabs(v) == DBL_MAX)
        calc::raise(calc::Overflow);
    return v;
}

double quotient(double a, double b)
{
    if (b == 0.0)
        calc::raise(calc::DivisionByZero);
    return calc::div(a, b);
}

} // namespace finance
