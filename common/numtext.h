#pragma once
// Numbers as text. Every function reads the locale from QLocale() (the default locale).
#include <QString>

namespace calc {

// The longest leading number of a text: blanks are ignored, then an optional sign, digits, at
// most one "." (whatever the locale) and an optional exponent part such as E-05. Reading stops at
// the first character that cannot continue the number; a text without one gives 0. Never fails;
// a number beyond the range of a double reads as the largest double of its sign.
double parse_val(const QString& text);

// The whole text as a number in the locale's format: blanks, sign, decimal separator, digit
// grouping, currency symbol, the accounting form in parentheses, native digits, exponent form.
// Raises CalcError 13 on an empty or non-numeric text, 6 when the number is beyond a double.
double parse_strict(const QString& text);

// x rounded half away from zero to `decimals` places (on its 15-significant-digit decimal form),
// with the locale's grouping and decimal separator, a leading zero below 1.
QString format_grouped(double x, int decimals = 2);

// Up to 15 significant digits, no grouping, no trailing zeros, the locale's decimal separator;
// exponent form (1E+16, 1.5E-07) from 1E15 up and below 1E-4.
QString format_shortest(double x);

// The locale's currency form, rounded like format_grouped to the locale's currency decimals.
QString format_currency(double x);

// The 15-significant-digit decimal form of x rounded half away from zero to `decimals` places,
// as plain C text ("-1234.50"). The rounding rule shared by the two formats above.
QString round_decimal_text(double x, int decimals);

} // namespace calc
