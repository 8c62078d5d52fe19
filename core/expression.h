#pragma once
// The equation evaluator: an arithmetic expression as text in, its value (or an error text that
// begins with "*") as text out. Plain code on QtCore only, no widgets.
//
// The expression is rewritten group by group, innermost first: each parenthesised group is
// replaced by the text of its value. Inside a group, "+" and "-" are folded into the number
// after them; then all powers, all divisions and all multiplications are worked (each level
// left to right), each result written back as calc::formatPlainShortest writes it, and the
// remaining numbers are added up in 64-bit fixed-point currency arithmetic with four decimals.
// Operands are always read back from token texts with calc::parsePlainValue, so every step sees
// the text the previous one wrote.
#include <QString>

#include <cstdint>
#include <optional>

namespace calc {

// The error texts. The first five are the evaluator's classic ones; the last three refuse input
// that the token storage or the number range cannot hold, instead of answering a wrong number.
inline constexpr const char* ErrEmpty = "*ERR-?";        // nothing but blanks
inline constexpr const char* ErrCharacter = "*ERROR";    // a character outside "()0123456789+-/*.^"
inline constexpr const char* ErrParentheses = "*ERR-()"; // parentheses do not balance
inline constexpr const char* ErrSign = "*ERR-SINAL";     // a sign or operator out of place
inline constexpr const char* ErrDivision = "*ERR-DIV";   // a divisor that reads as 0 (also 0^-1)
inline constexpr const char* ErrLength = "*ERR-LEN";     // a group of more than 100 cells
inline constexpr const char* ErrOverflow = "*ERR-OVF";   // beyond the currency range, or infinite
inline constexpr const char* ErrPower = "*ERR-POW";      // a power with no real value, (0-8)^.5
inline constexpr const char* errorTexts[] = {ErrEmpty,    ErrCharacter, ErrParentheses, ErrSign,
                                             ErrDivision, ErrLength,    ErrOverflow,    ErrPower};

// An expression's value in result form, or one of the error texts above.
QString evaluate(const QString& expression);

// x as a currency value: a count of ten-thousandths, x rounded to the nearest multiple of
// 0.0001 with an exact half going to the even count. "Exact" is judged on the shortest decimal
// text that reads back as x, i.e. the number as typed or as written after a step.
// Empty when the count is outside the signed 64-bit range (or x is not finite).
std::optional<std::int64_t> toCurrency(double x);

// The text form of a group's value: a currency count written with "." as the point, without
// grouping, exponent or trailing zeros, no point when whole, no digit before the point below 1.
QString resultText(std::int64_t tenThousandths);

} // namespace calc
