/*
 * Gives the tests each geometry window's objectNames as compile-time C strings, which they pass
 * with a widget type to a lookup such as get<QLineEdit>(w, Area::circleRadius) or stream into data
 * rows as QString. A name is unique only inside one window, so the same text, such as "Command1"
 * or "Text1", recurs across namespaces and means a different control in each; take each name from
 * the namespace of the window being driven. The numbers in the names do not follow the meaning:
 * box numbers skip, and a button number does the same job in one window and another in the next.
 */
#pragma once
// The objectNames of the geometry windows and their controls, one namespace per window, so that
// tests reach a control by what it is. `form` is the window's own name, `menuItem` the menu item
// that opens it.

// What the three triangle windows share: their boxes in order (the right triangle has five), the
// buttons and the warning (the right triangle's frame has the warning's name).
namespace TriangleWindow {
// Indexed from 0, so boxes[4] is "Text5"; the right triangle's boxes end there, and "Text6" is a
// box only in the acute and obtuse windows.
inline constexpr const char* boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
inline constexpr const char* find = "Command1";
// Here the second button clears and the third closes; Perimeter and Circumference swap those two,
// so a name pair can't be copied from one window to the other.
inline constexpr const char* clear = "Command2";
inline constexpr const char* close = "Command3";
// The same name as RightTriangle::frame, so one lookup by "Label7" reaches the warning in the
// acute and obtuse windows and the frame in the right one.
inline constexpr const char* warning = "Label7";
} // namespace TriangleWindow

namespace Area {
inline constexpr const char* form = "Form6";
inline constexpr const char* menuItem = "mnuArea";
inline constexpr const char* rectangleFind = "Command1";
inline constexpr const char* triangleFind = "Command2";
inline constexpr const char* sphereFind = "Command3";
inline constexpr const char* cylinderFind = "Command4";
inline constexpr const char* circleFind = "Command5";
inline constexpr const char* coneFind = "Command6";
// Close is the seventh button, after the six Find buttons; in Volume the sixth closes and the
// seventh finds the hollow cylinder.
inline constexpr const char* close = "Command7";
inline constexpr const char* rectangleDrawing = "Picture1";
inline constexpr const char* triangleDrawing = "Picture2";
inline constexpr const char* sphereDrawing = "Picture3";
inline constexpr const char* cylinderDrawing = "Picture4";
inline constexpr const char* circleDrawing = "Picture5";
inline constexpr const char* coneDrawing = "Picture6";
inline constexpr const char* tabs = "SSTab1";
// The box numbers are not consecutive (Text6 is followed by Text11, Text16 by Text19), so a page's
// names can't be worked out from its position.
inline constexpr const char* rectangleLength = "Text1";
inline constexpr const char* rectangleWidth = "Text2";
inline constexpr const char* rectangleArea = "Text3";
inline constexpr const char* triangleHeight = "Text4";
inline constexpr const char* triangleBase = "Text5";
inline constexpr const char* triangleArea = "Text6";
inline constexpr const char* sphereRadius = "Text11";
inline constexpr const char* sphereArea = "Text13";
inline constexpr const char* cylinderRadius = "Text14";
inline constexpr const char* cylinderHeight = "Text15";
inline constexpr const char* cylinderArea = "Text16";
inline constexpr const char* circleRadius = "Text19";
inline constexpr const char* circleArea = "Text20";
inline constexpr const char* coneSlant = "Text21";
inline constexpr const char* coneRadius = "Text23";
inline constexpr const char* coneArea = "Text24";
} // namespace Area

namespace Volume {
inline constexpr const char* form = "Form8";
inline constexpr const char* menuItem = "mnuVol";
inline constexpr const char* cylinderFind = "Command1";
inline constexpr const char* sphereFind = "Command2";
inline constexpr const char* pyramidFind = "Command3";
inline constexpr const char* coneFind = "Command4";
inline constexpr const char* boxFind = "Command5";
// Close sits between the Find buttons: Command6 closes, while Command7 computes the hollow
// cylinder.
inline constexpr const char* close = "Command6";
inline constexpr const char* tubeFind = "Command7";
// The hollow cylinder's drawing is the only drawing here whose name is not a Picture name.
inline constexpr const char* tubeDrawing = "Image1";
inline constexpr const char* cylinderDrawing = "Picture1";
inline constexpr const char* sphereDrawing = "Picture2";
inline constexpr const char* pyramidDrawing = "Picture3";
inline constexpr const char* coneDrawing = "Picture4";
inline constexpr const char* boxDrawing = "Picture5";
inline constexpr const char* tabs = "SSTab1";
inline constexpr const char* cylinderRadius = "Text1";
inline constexpr const char* cylinderHeight = "Text2";
inline constexpr const char* cylinderVolume = "Text3";
inline constexpr const char* sphereRadius = "Text6";
inline constexpr const char* sphereVolume = "Text7";
inline constexpr const char* pyramidHeight = "Text9";
inline constexpr const char* pyramidLength = "Text10";
inline constexpr const char* pyramidWidth = "Text11";
inline constexpr const char* pyramidVolume = "Text12";
inline constexpr const char* coneHeight = "Text16";
inline constexpr const char* coneRadius = "Text17";
inline constexpr const char* coneVolume = "Text18";
// The page captioned "Cube" uses these box* names and boxFind.
inline constexpr const char* boxLength = "Text21";
inline constexpr const char* boxHeight = "Text22";
inline constexpr const char* boxWidth = "Text23";
inline constexpr const char* boxVolume = "Text24";
inline constexpr const char* tubeHeight = "Text28";
inline constexpr const char* tubeDiameter = "Text29";
inline constexpr const char* tubeThickness = "Text30";
inline constexpr const char* tubeVolume = "Text33";
} // namespace Volume

namespace Perimeter {
inline constexpr const char* form = "Form20";
inline constexpr const char* menuItem = "mnuPerim";
inline constexpr const char* find = "Command1";
inline constexpr const char* close = "Command2";
inline constexpr const char* clear = "Command3";
// The perimeter result is a label, read with get<QLabel>, while the Area and Volume results are
// read-only line edits.
inline constexpr const char* perimeter = "Label3";
inline constexpr const char* length = "Text1";
inline constexpr const char* width = "Text2";
} // namespace Perimeter

namespace Circumference {
inline constexpr const char* form = "Form19";
inline constexpr const char* menuItem = "mnuCircum";
inline constexpr const char* find = "Command1";
inline constexpr const char* close = "Command2";
inline constexpr const char* clear = "Command3";
// As in Perimeter, the result is a label, not a box.
inline constexpr const char* circumference = "Label2";
inline constexpr const char* radius = "Text1";
} // namespace Circumference

namespace RightTriangle {
inline constexpr const char* form = "Trig";
inline constexpr const char* menuItem = "mnuTrig";
inline constexpr const char* find = "Command1";
inline constexpr const char* clear = "Command2";
inline constexpr const char* close = "Command3";
inline constexpr const char* frame = "Label7";
inline constexpr const char* hypotenuse = "Text1";
inline constexpr const char* verticalLeg = "Text2";
inline constexpr const char* horizontalLeg = "Text3";
inline constexpr const char* topAngle = "Text4";
inline constexpr const char* lowerRightAngle = "Text5";
} // namespace RightTriangle

namespace AcuteTriangle {
inline constexpr const char* form = "angle";
inline constexpr const char* menuItem = "mnuAngle";
inline constexpr const char* find = "Command1";
inline constexpr const char* clear = "Command2";
inline constexpr const char* close = "Command3";
inline constexpr const char* warning = "Label7";
inline constexpr const char* angleA = "Text1";
inline constexpr const char* angleB = "Text2";
inline constexpr const char* angleC = "Text3";
// Side b comes before side a in box order, so TriangleWindow::boxes[3] is side b and boxes[4] is
// side a.
inline constexpr const char* sideB = "Text4";
inline constexpr const char* sideA = "Text5";
inline constexpr const char* sideC = "Text6";
} // namespace AcuteTriangle

namespace ObtuseTriangle {
inline constexpr const char* form = "Oangle";
inline constexpr const char* menuItem = "mnuOangle";
inline constexpr const char* find = "Command1";
inline constexpr const char* clear = "Command2";
inline constexpr const char* close = "Command3";
inline constexpr const char* warning = "Label7";
inline constexpr const char* obtuseA = "Option1";
// Option2 holds C's flag and Option3 holds B's, so the option numbers don't run A, B, C.
inline constexpr const char* obtuseC = "Option2";
inline constexpr const char* obtuseB = "Option3";
inline constexpr const char* angleA = "Text1";
inline constexpr const char* angleB = "Text2";
inline constexpr const char* angleC = "Text3";
inline constexpr const char* sideB = "Text4";
inline constexpr const char* sideA = "Text5";
inline constexpr const char* sideC = "Text6";
} // namespace ObtuseTriangle
