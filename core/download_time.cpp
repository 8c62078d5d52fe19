/*
 * Converts a file size to download seconds at one of five fixed speeds, and splits a time over a
 * minute into whole minutes and whole seconds left. Every wholeness test goes through
 * roundShortest.
 */
#include "core/download_time.h"

#include "core/failure.h"
#include "core/number_text.h"

#include <cmath>

namespace calc {

namespace {
bool showsWhole(double x)
{
    const double shown = calc::roundShortest(x);
    return shown == std::trunc(shown);
}
} // namespace

const std::array<ConnectionSpeed, 5>& connectionSpeeds()
{
    static const std::array<ConnectionSpeed, 5> speeds = {{
        {"15 Mbps", 1.875},
        {"50 Mbps", 6.25},
        {"100 Mbps", 12.5},
        {"150 Mbps", 18.75},
        {"1 Gbps", 125},
    }};
    return speeds;
}

double downloadSeconds(double size, SizeUnit unit, double megabytesPerSecond)
{
    const double megabytes = unit == SizeUnit::Kilobytes ? calc::div(size, 1024.0) : size;
    return calc::div(megabytes, megabytesPerSecond);
}

double wholePart(double& number)
{
    if (showsWhole(number))
        calc::raise(calc::InvalidArgument);
    number = std::trunc(calc::roundShortest(number));
    return number;
}

MinutesAndSeconds splitMinutes(double seconds)
{
    // NaN also lands here, since the comparison is false for it.
    if (!(seconds > 60.0))
        return {};
    double minutes = calc::div(seconds, 60.0);
    if (showsWhole(minutes))
        return {std::nullopt, seconds};
    // minutes has a fraction here, so wholePart cannot raise: 150 seconds gives 2.5, stored back
    // as 2.
    wholePart(minutes);
    double left = calc::sub(seconds, calc::mul(60.0, minutes));
    // Only a fractional remainder is truncated, since wholePart raises on a whole one.
    if (!showsWhole(left))
        wholePart(left);
    return {minutes, left};
}

} // namespace calc
