/*
 * Gives every test one place to get a control's object name, grouped by the window that holds it;
 * the names are inline constexpr, so each test file that includes this header shares one
 * definition. The same object name stands for different controls in different windows, Command1
 * being Find in Binary and Prime but Close in FractionToDecimal and Clear in Percentages, so a
 * name must come from the namespace of the window the test opened.
 */
#pragma once
// The objectNames of the number windows and their controls, one namespace per window, so that
// tests reach a control by what it is. `form` is the window's own name, `menuItem` the menu item
// that opens it.

namespace DecimalToFraction {
inline constexpr const char* form = "Form10";
inline constexpr const char* menuItem = "mnuDFrac";
inline constexpr const char* find = "Command1";
inline constexpr const char* clear = "Command2";
inline constexpr const char* close = "Command3";
inline constexpr const char* fraction = "Label1";
inline constexpr const char* decimal = "Text1";
} // namespace DecimalToFraction

namespace FractionToDecimal {
inline constexpr const char* form = "Form11";
inline constexpr const char* menuItem = "mnuFract";
inline constexpr const char* close = "Command1";
inline constexpr const char* find = "Command2";
inline constexpr const char* clear = "Command3";
inline constexpr const char* decimal = "Label3";
inline constexpr const char* numerator = "Text1";
inline constexpr const char* denominator = "Text2";
} // namespace FractionToDecimal

namespace Binary {
inline constexpr const char* form = "frmBinary";
inline constexpr const char* menuItem = "mnuBinary";
inline constexpr const char* find = "Command1";
inline constexpr const char* close = "Command2";
inline constexpr const char* clear = "Command3";
// The binary answer is a label the tests read with get<QLabel>, while number is the line edit
// typed into.
inline constexpr const char* binary = "Label3";
inline constexpr const char* number = "Text1";
} // namespace Binary

namespace Prime {
inline constexpr const char* form = "frmPrime";
inline constexpr const char* menuItem = "mnuPrime";
inline constexpr const char* find = "Command1";
inline constexpr const char* clear = "Command2";
inline constexpr const char* close = "Command3";
inline constexpr const char* verdict = "Label2";
inline constexpr const char* number = "Text1";
} // namespace Prime

namespace FractionArithmetic {
inline constexpr const char* form = "Form15";
inline constexpr const char* menuItem = "mnuFract009";
inline constexpr const char* close = "Command1";
inline constexpr const char* clear = "Command2";
inline constexpr const char* decimal = "Label3";
inline constexpr const char* fraction = "Label4";
inline constexpr const char* add = "Option1";
inline constexpr const char* subtract = "Option2";
inline constexpr const char* multiply = "Option3";
inline constexpr const char* divide = "Option4";
inline constexpr const char* noOperation = "Option5";
// These four names are repeated in boxes below in the same order, so a renamed box has to change
// in both places.
inline constexpr const char* firstNumerator = "Text1";
inline constexpr const char* firstDenominator = "Text2";
inline constexpr const char* secondNumerator = "Text3";
inline constexpr const char* secondDenominator = "Text4";
// First numerator, first denominator, second numerator, second denominator.
inline constexpr const char* boxes[] = {"Text1", "Text2", "Text3", "Text4"};
} // namespace FractionArithmetic

namespace Percentages {
inline constexpr const char* form = "PercX";
inline constexpr const char* menuItem = "mnuDudd";
inline constexpr const char* clear = "Command1";
inline constexpr const char* find = "Command2";
inline constexpr const char* close = "Command3";
// This window has no result label: Find writes the missing value into whichever of these line
// edits was left empty, and Text1, Text2, Text3 are part, whole, percent, not the order the tests
// list them in.
inline constexpr const char* part = "Text1";
inline constexpr const char* whole = "Text2";
inline constexpr const char* percent = "Text3";
} // namespace Percentages
