/*
 * Works out the areas, volumes, perimeter and circumference as plain double arithmetic with the
 * rounded π constants; no input is checked, so an overflow comes back infinite.
 */
#include "core/shapes.h"

#include "core/rounded.h"

// Each formula keeps the order of its operations: the last digit shown depends on it.

namespace calc {

double rectangleArea(double length, double width) { return length * width; }

double triangleArea(double height, double base) { return height * base * 0.5; }

double circleArea(double radius) { return radius * radius * roundedPi; }

double coneArea(double slant, double radius)
{
    // The base disc plus the lateral surface π r s: radius 1 and slant 2 give 3.1416 + 6.2832 =
    // 9.4248.
    return radius * radius * roundedPi + roundedPi * radius * slant;
}

double sphereArea(double radius) { return radius * radius * roundedFourPi; }

double cylinderArea(double radius, double height)
{
    // The lateral surface 2πrh plus both end discs, 2πr².
    return roundedTwoPi * radius * height + radius * radius * roundedTwoPi;
}

double boxVolume(double length, double height, double width) { return length * height * width; }

double coneVolume(double height, double radius) { return radius * radius * roundedPi * height / 3; }

double pyramidVolume(double height, double length, double width)
{
    return length * width * height / 3;
}

double cylinderVolume(double radius, double height) { return radius * radius * roundedPi * height; }

double sphereVolume(double radius) { return radius * radius * radius * roundedFourPi / 3; }

double tubeVolume(double height, double diameter, double thickness)
{
    // Diameter less thickness is the wall's mean diameter. Diameter 10, thickness 1 and height 2
    // give 9 * 1 * 2 * 3.1416 = 56.5488.
    return (diameter - thickness) * thickness * height * roundedPi;
}

double rectanglePerimeter(double length, double width) { return 2 * (length + width); }

double circumference(double radius) { return roundedTwoPi * radius; }

} // namespace calc
