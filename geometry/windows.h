#pragma once
// The calculator windows of the geometry family, one factory each, for the shell's catalogue.
class QWidget;

namespace geometry {

QWidget* newRightTriangleWindow();
QWidget* newAcuteTriangleWindow();
QWidget* newObtuseTriangleWindow();
QWidget* newAreaWindow();
QWidget* newVolumeWindow();
QWidget* newPerimeterWindow();
QWidget* newCircumferenceWindow();

} // namespace geometry
