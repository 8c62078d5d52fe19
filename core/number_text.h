#pragma once
// Numbers as text. Every function reads the locale from QLocale() (the default locale).
#include "core/failure.h"

#include <QString>

namespace calc {

// Invisible format characters (direction marks, zero-width spaces and joiners, the byte order
// mark) are ignored wherever a text is read as a number, as a box does not show them.

// The most characters an entry is read from (invisible ones and blanks at either end not
// counted): far more than any number needs (the largest double written out in full and grouped
// is about 420). A longer entry is refused rather than read in part.
inline constexpr qsizetype longestEntry = 1024;

// Why an entry is refused before its value is looked at.
enum class EntryRefusal {
    TooLong,      // more than longestEntry characters
    BadlyGrouped, // digits grouped otherwise than the locale groups ("1,00,0003" in English)
};
// Raised by the checked readers (parseEntry, checkedValue): CalcError 13 with its reason.
class RefusedEntry : public CalcError {
public:
    explicit RefusedEntry(EntryRefusal why);
    EntryRefusal why() const noexcept { return why_; }

private:
    EntryRefusal why_;
};

// The leading number of a text, read as the user's locale writes numbers: its digit grouping
// where the locale places it, its decimal separator, its currency symbol before or after, a
// sign or the accounting parentheses, its digits. Blanks before it are ignored; what follows it
// ends it ("12 ft" is 12). A "." still reads as a decimal point where the text is not a number
// grouped in the locale's way ("12.5" is 12.5 in German, "1.500" is 1500), and where its
// first group would start with a 0, which no grouped number does ("0.375" is 0.375 in German,
// "0,375" is 0 in English). Never fails: a text without a leading number gives 0, a number
// beyond a double the largest double of its sign; only the first longestEntry characters are
// looked at. An entry a user typed is read through checkedValue, which refuses where this reads
// in part. Every text that the three formats below write reads back as the value shown.
double parseValue(const QString& text);
// The leading number that parseValue reads, as exact C text ("-1234.5", "25e-6"; "0" for none):
// for callers that need more digits than a double holds.
QString parseValueText(const QString& text);

// The leading number of an entry as parseValueText reads it, checked: RefusedEntry when the
// entry is longer than longestEntry, or when its number stops at a grouping or decimal mark with
// a digit after it (grouped badly: "1,00,0003" and "1.000.003" in English, "1,000,003" in
// German), where parseValue reads up to that mark.
QString checkedValueText(const QString& text);
// The same as a double; CalcError 6 when it is beyond a double, where parseValue gives the
// largest double.
double checkedValue(const QString& text);

// The leading number as the expression language writes it, whatever the locale: blanks, an
// optional sign, digits (blanks between them ignored), at most one "." and an optional exponent
// part such as E-05. Never fails, like parseValue.
double parsePlainValue(const QString& text);

// A typed entry read whole: the locale's form (parseStrict), or else a plain number with "."
// as its decimal point, as parseValue reads it ("6.5" and "0.375" are 6.5 and 0.375 in German,
// where "1.500" is 1500 and "8,0" is 8). Raises CalcError 13 when it is neither (RefusedEntry
// when it is longer than longestEntry, or digits grouped otherwise than the locale groups), 6
// when it is beyond a double.
double parseEntry(const QString& text);
// The number parseEntry reads, as exact C text with the digits as typed ("0.1250", "-1234.5",
// "25e-6"). Raises CalcError 13 where parseEntry does; the value is not checked.
QString parseEntryText(const QString& text);

// The whole text as a number in the locale's format: blanks, sign, decimal separator, digit
// grouping only where the locale places it ("8.0" is not a number in German, nor is "0.375": a
// first group never starts with 0), currency symbol, the accounting form in parentheses, native
// digits, exponent form. Raises CalcError 13 on an empty or non-numeric text, 6 when the number
// is beyond a double.
double parseStrict(const QString& text);

// x rounded like roundDecimalText, in the locale's grouped form with `decimals` decimals:
// the 15 significant digits, then zeros (733764573879378000 is 733,764,573,879,378,000.00).
QString formatGrouped(double x, int decimals = 2);
// A dollar amount as the calculators write it: "$" before formatGrouped(x, 2), in every locale.
QString formatDollars(double x);

// Up to 15 significant digits, no grouping, no trailing zeros, the locale's decimal separator;
// exponent form (1E+16, 1.5E-07) from 1E15 up and below 1E-4.
QString formatShortest(double x);

// x as formatShortest shows it, read back (parseStrict): x rounded to 15 significant digits,
// so that a value a hair off a whole number (53.00000000000001) is that whole number. Raises
// CalcError 13 when x is not finite.
double roundShortest(double x);

// The same digits as the expression language writes them, whatever the locale: "." as the
// point and no digit before it below 1 (".5", "-.25", "1.5E-07"). The largest doubles keep
// their 15-digit rounding (1.79769313486232E+308), which parsePlainValue reads as the largest
// double.
QString formatPlainShortest(double x);

// The locale's currency form, rounded like formatGrouped to the locale's currency decimals.
QString formatCurrency(double x);

// The 15-significant-digit decimal form of x rounded half away from zero to `decimals` places,
// as plain C text ("-1234.50"). The rounding rule shared by the two formats above.
QString roundDecimalText(double x, int decimals);

} // namespace calc
