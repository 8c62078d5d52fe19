#include "core/expression.h"

#include "core/failure.h"
#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace calc {

namespace {

constexpr char acceptedCharacters[] = "()0123456789+-/*.^";

// The cell and token arrays hold indices 0 to 100; both are filled from index 1, so a group
// holds at most 100 cells (numbers, operators and the empty cell after a trailing operator).
constexpr int maxCells = 100;

enum Kind : std::int16_t { Empty = 0, Number = 1, Operator = 2 };

struct Cell {
    std::int16_t kind = Empty;
    std::string text;

    void clear()
    {
        kind = Empty;
        text.clear();
    }
    bool isSign() const { return kind == Operator && (text == "+" || text == "-"); }
};

bool isDigitOrPoint(char c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

double readValue(const std::string& text)
{
    return calc::parsePlainValue(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

// Sign, the digits without the point, and the power of ten of the first digit.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Splits a text in C scientific form ("-1.2345e+07") into its parts.
Digits splitScientific(const char* p, const char* end)
{
    Digits d;
    if (p < end && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    if (p < end && *p == 'e')
        d.exponent = std::atoi(std::string(p + 1, end).c_str());
    return d;
}

std::string resultDigits(std::int64_t count)
{
    const bool negative = count < 0;
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(count) : std::uint64_t(count);
    const std::uint64_t whole = magnitude / 10000;
    const std::uint64_t fraction = magnitude % 10000;
    std::string out = negative ? "-" : "";
    if (whole != 0 || fraction == 0)
        out += std::to_string(whole);
    if (fraction != 0) {
        char f[8];
        std::snprintf(f, sizeof f, "%04u", unsigned(fraction));
        std::string digits = f;
        while (digits.back() == '0')
            digits.pop_back();
        out += '.' + digits;
    }
    return out;
}

// The state of one evaluation, rebuilt by every call of evaluate.
class Evaluation {
public:
    QString evaluate(const QString& expression);

private:
    static QString stripBlanks(const QString& text);
    void checkCharacters(const QString& text);
    void checkParentheses();
    void findInnerGroup();
    void tokenize();
    void reduceTokens();
    int findToken(const char* text, int start) const;
    void collapseOperation(double value, int k);

    void fail(const char* text)
    {
        failed = true;
        errorText = QString::fromLatin1(text);
    }
    const std::string& operand(int i) const;
    // The currency value of a token's text; sets the overflow error when it has none.
    std::optional<std::int64_t> currencyOf(int i);

    // The expression without blanks, as checked; it is read once from left to right.
    // Positions and lengths are size_t, so a text of any length is evaluated in full.
    std::string checkedText;
    // The rewritten expression is scanned followed by the unread rest of checkedText. scanned
    // holds no ")" (every one met so far closed its group), so the next group to evaluate is
    // always closed by the next ")" of the rest, and opened by the latest "(" in scanned:
    // the innermost, leftmost group, as a scan of the whole text from the left would find.
    size_t readPos = 0;
    std::string scanned;
    std::vector<size_t> openStack; // positions in scanned of its "(" characters

    std::string groupText;
    size_t openPos = 0; // 1-based position of the group's "(" in the rewritten text; 0: none

    std::array<Cell, maxCells + 1> cells;
    int lastCell = 0;
    std::array<Cell, maxCells + 1> tokens;
    int tokenCount = 0;
    int tokensUsed = 0;

    bool failed = false;
    QString errorText;
};

QString Evaluation::stripBlanks(const QString& text)
{
    // Trimming and removing the inner blanks come to the same: no space character is left.
    // Tabs and other white space stay, and the character check refuses them.
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c != u' ')
            out.append(c);
    return out;
}

void Evaluation::checkCharacters(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        bool found = false;
        for (const char* a = acceptedCharacters; *a; ++a)
            if (u == char16_t(*a)) {
                found = true;
                break;
            }
        if (!found) {
            fail(ErrCharacter);
            return;
        }
    }
    checkedText = text.toLatin1().toStdString();
}

void Evaluation::checkParentheses()
{
    size_t opened = 0, closed = 0;
    for (char c : checkedText) {
        if (c == '(') {
            ++opened;
        } else if (c == ')') {
            if (closed == opened) {
                fail(ErrParentheses);
                return;
            }
            ++closed;
        }
    }
    if (opened != closed)
        fail(ErrParentheses);
}

void Evaluation::findInnerGroup()
{
    while (readPos < checkedText.size()) {
        const char c = checkedText[readPos++];
        if (c == ')') {
            // Balanced parentheses were checked: a "(" is waiting.
            const size_t open = openStack.back();
            openStack.pop_back();
            openPos = open + 1;
            groupText.assign(scanned, open + 1, std::string::npos);
            return;
        }
        if (c == '(')
            openStack.push_back(scanned.size());
        scanned.push_back(c);
    }
    openPos = 0;
    groupText = scanned;
}

void Evaluation::tokenize()
{
    // Pass 1: characters to cells. The current cell is always empty or a number. cells past
    // the previous group's last one are still empty.
    for (int i = 0; i <= lastCell; ++i)
        cells[size_t(i)].clear();
    lastCell = maxCells; // until this pass knows better
    int current = 1;
    for (char c : groupText) {
        if (isDigitOrPoint(c)) {
            cells[size_t(current)].kind = Number;
            cells[size_t(current)].text.push_back(c);
            continue;
        }
        if (cells[size_t(current)].kind != Empty && ++current > maxCells)
            return fail(ErrLength);
        cells[size_t(current)].kind = Operator;
        cells[size_t(current)].text.assign(1, c);
        if (++current > maxCells)
            return fail(ErrLength);
    }
    lastCell = current;

    // Pass 2: sign folding. "+" and "-" never become operator tokens.
    // tokens are written up to the highest count they reached; collapsing empties the rest.
    for (int i = 0; i <= tokensUsed; ++i)
        tokens[size_t(i)].clear();
    tokenCount = 0;
    tokensUsed = 0;
    const Cell none;
    auto cell = [&](int i) -> const Cell& { return i <= lastCell ? cells[size_t(i)] : none; };
    auto append = [&](std::int16_t kind, std::string text) {
        Cell& t = tokens[size_t(++tokenCount)];
        tokensUsed = tokenCount;
        t.kind = kind;
        t.text = std::move(text);
    };

    if (cells[1].kind == Operator && cells[1].text != "-")
        return fail(ErrSign);
    int j = 1;
    while (j <= lastCell) {
        const Cell& c = cell(j);
        if (!c.isSign()) {
            // A number, "*", "/", "^", or the empty cell after a trailing operator.
            append(c.kind == Number ? Number : Operator, c.text);
            j += 1;
            continue;
        }
        const Cell& next = cell(j + 1);
        if (next.kind == Number) {
            append(Number, c.text + next.text); // -3, +3
            j += 2;
            continue;
        }
        if (!next.isSign())
            return fail(ErrSign); // a sign before "*", "/", "^" or nothing
        // Two signs combine: unlike give "-", like give none. The pair must be followed by a
        // number; a third sign or an operator after the pair is refused, as a lone sign would
        // be, rather than read as a number.
        const Cell& number = cell(j + 2);
        if (number.kind != Number)
            return fail(ErrSign);
        append(Number, (c.text != next.text ? "-" : "") + number.text);
        j += 3;
    }
}

const std::string& Evaluation::operand(int i) const
{
    static const std::string empty;
    return i >= 0 && i <= maxCells ? tokens[size_t(i)].text : empty;
}

int Evaluation::findToken(const char* text, int start) const
{
    for (int i = start; i <= tokenCount; ++i)
        if (tokens[size_t(i)].text == text)
            return i;
    return 0;
}

void Evaluation::collapseOperation(double value, int k)
{
    tokens[size_t(k - 1)].text = calc::formatPlainShortest(value).toStdString();
    for (int i = k; i <= k + 1 && i <= maxCells; ++i)
        tokens[size_t(i)].clear();
    for (int i = k + 2; i <= tokenCount; ++i) {
        tokens[size_t(i - 2)] = std::move(tokens[size_t(i)]);
        tokens[size_t(i)].clear();
    }
    tokenCount = tokenCount >= 2 ? tokenCount - 2 : 0;
}

std::optional<std::int64_t> Evaluation::currencyOf(int i)
{
    const auto c = toCurrency(readValue(operand(i)));
    if (!c)
        fail(ErrOverflow);
    return c;
}

void Evaluation::reduceTokens()
{
    try {
        // An operand is read from the neighbouring token's text whatever its kind, so a
        // missing operand counts as 0: 2* gives 0, 2^ gives 1, 2/ divides by zero.
        for (int k; (k = findToken("^", 1)) != 0;)
            collapseOperation(calc::pow(readValue(operand(k - 1)), readValue(operand(k + 1))), k);
        for (int k; (k = findToken("/", 1)) != 0;) {
            const double divisor = readValue(operand(k + 1));
            if (divisor == 0.0)
                return fail(ErrDivision);
            collapseOperation(calc::div(readValue(operand(k - 1)), divisor), k);
        }
        for (int k; (k = findToken("*", 1)) != 0;)
            collapseOperation(calc::mul(readValue(operand(k - 1)), readValue(operand(k + 1))), k);
    } catch (const calc::CalcError& e) {
        switch (e.number()) {
        case calc::InvalidArgument:
            return fail(ErrPower); // a negative base with a fractional exponent
        case calc::DivisionByZero:
            return fail(ErrDivision); // zero to a negative power
        default:
            return fail(ErrOverflow); // an infinite result
        }
    }

    if (tokenCount > 1) {
        std::int64_t total = 0;
        for (int i = 1; i <= tokenCount; ++i) {
            const auto c = currencyOf(i);
            if (!c)
                return;
            if (__builtin_add_overflow(total, *c, &total))
                return fail(ErrOverflow);
        }
        tokens[1].text = resultDigits(total);
    }
    const auto value = currencyOf(1);
    if (!value)
        return;
    tokens[1].text = resultDigits(*value);
    groupText = tokens[1].text;
}

QString Evaluation::evaluate(const QString& expression)
{
    failed = false;
    const QString stripped = stripBlanks(expression);
    if (stripped.isEmpty())
        return QString::fromLatin1(ErrEmpty);
    checkCharacters(stripped);
    if (!failed)
        checkParentheses();
    if (failed)
        return errorText;

    scanned.reserve(checkedText.size());
    for (;;) {
        findInnerGroup();
        tokenize();
        if (failed)
            break;
        reduceTokens();
        if (failed)
            break;
        if (openPos == 0)
            return QString::fromLatin1(groupText.data(), qsizetype(groupText.size()));
        // The group and its parentheses give way to the text of its value.
        scanned.resize(openPos - 1);
        scanned += groupText;
    }
    return errorText;
}

} // namespace

QString evaluate(const QString& expression)
{
    Evaluation e;
    return e.evaluate(expression);
}

std::optional<std::int64_t> toCurrency(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    if (x == 0.0)
        return 0;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    const Digits d = splitScientific(buf, r.ptr);

    // count = digits x 10^shift, the digits read as a whole number.
    const int len = int(d.digits.size());
    const int shift = d.exponent + 4 - (len - 1);
    const int keep = shift >= 0 ? len : len + shift; // digits before the rounding point
    if (keep + std::max(shift, 0) > 20)
        return std::nullopt;
    std::uint64_t count = 0;
    for (int i = 0; i < keep; ++i)
        if (__builtin_mul_overflow(count, 10u, &count)
            || __builtin_add_overflow(count, std::uint64_t(d.digits[size_t(i)] - '0'), &count))
            return std::nullopt;
    for (int i = 0; i < shift; ++i)
        if (__builtin_mul_overflow(count, 10u, &count))
            return std::nullopt;
    if (shift < 0 && keep >= 0) {
        // The first dropped digit decides; an exact half goes to the even count.
        const char first = d.digits[size_t(keep)];
        const bool beyondHalf = d.digits.find_first_not_of('0', size_t(keep) + 1) != std::string::npos;
        const bool up = first > '5' || (first == '5' && (beyondHalf || (count & 1u)));
        if (up && __builtin_add_overflow(count, 1u, &count))
            return std::nullopt;
    }
    // keep < 0: the first dropped digit is a leading zero, so the count rounds down to 0.
    const std::uint64_t limit = std::uint64_t(INT64_MAX) + (d.negative ? 1u : 0u);
    if (count > limit)
        return std::nullopt;
    return d.negative ? std::int64_t(0 - count) : std::int64_t(count);
}

QString resultText(std::int64_t tenThousandths)
{
    return QString::fromLatin1(resultDigits(tenThousandths).c_str());
}

} // namespace calc
