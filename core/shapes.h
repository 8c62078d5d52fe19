#pragma once
// The measures of plane shapes and solids that the area, volume, perimeter and circumference
// windows show, with π rounded as those windows have always had it (core/rounded.h). The
// formulas take any double: a negative measure gives what the formula gives, and a measure
// beyond a double comes back infinite (the window reports it).

namespace calc {

// Areas. The solids' areas are their whole surface, base and top included.
double rectangleArea(double length, double width);
double triangleArea(double height, double base);
double circleArea(double radius);
double coneArea(double slant, double radius);
double sphereArea(double radius);
double cylinderArea(double radius, double height);

// Volumes.
double boxVolume(double length, double height, double width);
double coneVolume(double height, double radius);
double pyramidVolume(double height, double length, double width);
double cylinderVolume(double radius, double height);
double sphereVolume(double radius);
// The wall of a hollow cylinder (a tube): its outer diameter and the wall's thickness, taken at
// the wall's mean circumference.
double tubeVolume(double height, double diameter, double thickness);

double rectanglePerimeter(double length, double width);
double circumference(double radius);

} // namespace calc
