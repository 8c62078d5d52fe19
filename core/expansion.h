#pragma once
// Thermal expansion: how much an object or a liquid grows per degree Fahrenheit, and its new
// size after a change of temperature.

namespace calc::expansion {

// A solid's growth per degree: of a length, of an area (the tables' twice the linear
// coefficient) and of a volume (three times it). Iron and steel share one.
struct Solid {
    double length;
    double area;
    double volume;
};

inline constexpr Solid aluminum{0.00013, 0.00026, 3 * 0.00013};
inline constexpr Solid brass{0.0001, 0.0002, 3 * 0.0001};
inline constexpr Solid concrete{0.000055, 0.00011, 3 * 0.000055};
inline constexpr Solid copper{0.000094, 0.000188, 3 * 0.000094};
inline constexpr Solid glass{0.000017, 0.000034, 3 * 0.000017};
inline constexpr Solid iron{0.000066, 0.000132, 3 * 0.000066};
inline constexpr Solid lead{0.00017, 0.00034, 3 * 0.00017};
inline constexpr Solid steel{0.000066, 0.000132, 3 * 0.000066};

// A liquid's growth of volume per degree.
inline constexpr double alcohol = 0.0061;
inline constexpr double benzene = 0.0069;
inline constexpr double glycerin = 0.0028;
inline constexpr double mercury = 0.001;
inline constexpr double water = 0.0012;
inline constexpr double sulfuricAcid = 0.0031;
inline constexpr double turpentine = 0.0054;

// size + perDegree x size x change, multiplied in that order; the change may be negative (a
// cooling). A result beyond a double raises CalcError 6.
double newSize(double perDegree, double size, double change);

} // namespace calc::expansion
