#pragma once
// Download times: how long a file takes to download at a connection speed, as seconds or as
// whole minutes and seconds.

#include <array>
#include <optional>

namespace calc {

struct ConnectionSpeed {
    const char* caption;
    double megabytesPerSecond;
};
// The five speeds, in the order the calculator offers them.
const std::array<ConnectionSpeed, 5>& connectionSpeeds();

enum class SizeUnit { Kilobytes, Megabytes };
// The seconds a file of `size` in `unit` takes at a speed in megabytes per second (a megabyte
// is 1,024 kilobytes).
double downloadSeconds(double size, SizeUnit unit, double megabytesPerSecond);

// The whole part of a number as shown (truncated toward zero: 8.68 gives 8, -2.5 gives -2),
// also stored back into the argument. A number that shows as a whole number has no fraction to
// drop and raises CalcError 5, leaving the argument as it was.
double wholePart(double& number);

// What a time in seconds shows as.
struct MinutesAndSeconds {
    std::optional<double> minutes; // whole minutes, when the time is split
    std::optional<double> seconds; // seconds to show in place of the time as computed
};
// A time of a minute or less shows as computed (neither is set). A longer one that is a whole
// number of minutes shows as its seconds, written anew; any other splits into whole minutes
// and the whole seconds left. Works on numbers as formatShortest shows them, so that a value a
// hair off a whole number (53.00000000000001) counts as whole.
MinutesAndSeconds splitMinutes(double seconds);

} // namespace calc
