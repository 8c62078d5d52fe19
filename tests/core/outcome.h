#pragma once
// How a step of core ends, as a text a test compares: "ok", "input N, error E" for a failure
// blamed on an input (calc::InputFault), "error E" for a CalcError blamed on none.
#include "core/failure.h"
#include "core/input_fault.h"

#include <QString>

#include <functional>

namespace coretest {

inline QString outcome(const std::function<void()>& step)
{
    try {
        step();
    } catch (const calc::InputFault& e) {
        return QStringLiteral("input %1, error %2").arg(e.input()).arg(e.number());
    } catch (const calc::CalcError& e) {
        return QStringLiteral("error %1").arg(e.number());
    }
    return QStringLiteral("ok");
}

} // namespace coretest
