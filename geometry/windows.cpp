/*
 * Each factory builds a fresh window of one geometry calculator and returns it as a plain QWidget.
 * Callers therefore need only the forward-declared QWidget from this header, not any of the window
 * classes.
 */
#include "geometry/windows.h"

#include "geometry/acute_triangle_window.h"
#include "geometry/area_window.h"
#include "geometry/circumference_window.h"
#include "geometry/obtuse_triangle_window.h"
#include "geometry/perimeter_window.h"
#include "geometry/right_triangle_window.h"
#include "geometry/volume_window.h"

using namespace calc;

namespace geometry {

QWidget* newRightTriangleWindow() { return new RightTriangleWindow; }
QWidget* newAcuteTriangleWindow() { return new AcuteTriangleWindow; }
QWidget* newObtuseTriangleWindow() { return new ObtuseTriangleWindow; }
QWidget* newAreaWindow() { return new AreaWindow; }
QWidget* newVolumeWindow() { return new VolumeWindow; }
QWidget* newPerimeterWindow() { return new PerimeterWindow; }
QWidget* newCircumferenceWindow() { return new CircumferenceWindow; }

} // namespace geometry
