#pragma once
// The objectNames of the equation windows and their controls, one namespace per window, so that
// tests reach a control by what it is. `form` is the window's own name, `menuItem` the menu item
// that opens it.

namespace Equations {
inline constexpr const char* form = "frmEvalTest";
inline constexpr const char* menuItem = "mnuEquat";
inline constexpr const char* clear = "Command1";
inline constexpr const char* validEntriesPicture = "Image1";
inline constexpr const char* sum = "Label3";
inline constexpr const char* expressionFrame = "Label4";
inline constexpr const char* entriesFrame = "Label5";
inline constexpr const char* tableHeading = "Label6";
inline constexpr const char* additionRow = "Label7";
inline constexpr const char* validEntries = "Label8";
inline constexpr const char* subtractionRow = "Label9";
inline constexpr const char* multiplyRow = "Label10";
inline constexpr const char* divideRow = "Label11";
inline constexpr const char* exponentRow = "Label12";
inline constexpr const char* squareRootRow = "Label13";
inline constexpr const char* expression = "Text1";
inline constexpr const char* close = "cmdClose";
inline constexpr const char* calculate = "cmdExec";
} // namespace Equations
