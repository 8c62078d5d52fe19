/*
 * Maps each window name to a factory that creates a new window of that class on every call. The
 * seven entries cover the meter, heat, heat cost, attic, air, watts and Form12 windows.
 */
#include "energy/forms.h"

#include "energy/Form12.h"
#include "energy/HeatCost.h"
#include "energy/Meter.h"
#include "energy/air.h"
#include "energy/attic.h"
#include "energy/heat.h"
#include "energy/watts.h"

namespace energy {

calc::FormMap forms()
{
    return {
        {"Meter", [] { return new Meter; }},
        {"Form12", [] { return new Form12; }},
        {"watts", [] { return new watts; }},
        {"heat", [] { return new heat; }},
        {"HeatCost", [] { return new HeatCost; }},
        {"attic", [] { return new attic; }},
        {"air", [] { return new air; }},
    };
}

} // namespace energy
