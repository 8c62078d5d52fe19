#include "evaluator/EvalFunc.h"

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

namespace EvalFunc {

namespace {

constexpr char Accepted[] = "()0123456789+-/*.^";

// The cell and token arrays hold indices 0 to 100; both are filled from index 1, so a group
// holds at most 100 cells (numbers, operators and the empty cell after a trailing operator).
constexpr int MaxCells = 100;

enum Kind : std::int16_t { Empty = 0, Number = 1, Operator = 2 };

struct TokenCell {
    std::int16_t Kind = Empty;
    std::string Text;

    void clear()
    {
        Kind = Empty;
        Text.clear();
    }
    bool isSign() const { return Kind == Operator && (Text == "+" || Text == "-"); }
};

bool isDigitOrPoint(char c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

double readValue(const std::string& text)
{
    return calc::parse_plain_val(QString::fromLatin1(text.data(), qsizetype(text.size())));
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

std::string intermediateText(double x)
{
    if (x == 0.0)
        return "0"; // negative zero included
    char buf[48];
    const int n = std::snprintf(buf, sizeof buf, "%.14e", x); // rounded to 15 significant digits
    Digits d = splitScientific(buf, buf + n);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();

    std::string out = d.negative ? "-" : "";
    if (d.exponent >= 15 || d.exponent < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1)
            out += '.' + d.digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        return out + e;
    }
    if (d.exponent >= 0) {
        const size_t whole = size_t(d.exponent) + 1;
        if (d.digits.size() < whole)
            d.digits.append(whole - d.digits.size(), '0');
        out += d.digits.substr(0, whole);
        if (d.digits.size() > whole)
            out += '.' + d.digits.substr(whole);
        return out;
    }
    return out + '.' + std::string(size_t(-d.exponent - 1), '0') + d.digits;
}

std::string resultText(std::int64_t count)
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

// The state of one evaluation, rebuilt by every call of Evaluate.
class Evaluation {
public:
    QString Evaluate(const QString& expression);

private:
    static QString StripBlanks(const QString& text);
    void CheckCharacters(const QString& text);
    void CheckParentheses();
    void FindInnerGroup();
    void Tokenize();
    void ReduceTokens();
    int FindToken(const char* text, int start) const;
    void CollapseOperation(double value, int k);

    void fail(const char* text)
    {
        ErrFlag = true;
        ErrText = QString::fromLatin1(text);
    }
    const std::string& operand(int i) const;
    // The currency value of a token's text; sets the overflow error when it has none.
    std::optional<std::int64_t> currencyOf(int i);

    // The expression without blanks, as checked; it is read once from left to right.
    // Positions and lengths are size_t, so a text of any length is evaluated in full.
    std::string WorkExpr;
    // The rewritten expression is Scanned followed by the unread rest of WorkExpr. Scanned
    // holds no ")" (every one met so far closed its group), so the next group to evaluate is
    // always closed by the next ")" of the rest, and opened by the latest "(" in Scanned:
    // the innermost, leftmost group, as a scan of the whole text from the left would find.
    size_t ReadPos = 0;
    std::string Scanned;
    std::vector<size_t> OpenStack; // positions in Scanned of its "(" characters

    std::string GroupText;
    size_t OpenPos = 0; // 1-based position of the group's "(" in the rewritten text; 0: none

    std::array<TokenCell, MaxCells + 1> Cells;
    int LastCell = 0;
    std::array<TokenCell, MaxCells + 1> Tokens;
    int TokenCount = 0;
    int TokensUsed = 0;

    bool ErrFlag = false;
    QString ErrText;
};

QString Evaluation::StripBlanks(const QString& text)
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

void Evaluation::CheckCharacters(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        bool found = false;
        for (const char* a = Accepted; *a; ++a)
            if (u == char16_t(*a)) {
                found = true;
                break;
            }
        if (!found) {
            fail(ErrCharacter);
            return;
        }
    }
    WorkExpr = text.toLatin1().toStdString();
}

void Evaluation::CheckParentheses()
{
    size_t opened = 0, closed = 0;
    for (char c : WorkExpr) {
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

void Evaluation::FindInnerGroup()
{
    while (ReadPos < WorkExpr.size()) {
        const char c = WorkExpr[ReadPos++];
        if (c == ')') {
            // Balanced parentheses were checked: a "(" is waiting.
            const size_t open = OpenStack.back();
            OpenStack.pop_back();
            OpenPos = open + 1;
            GroupText.assign(Scanned, open + 1, std::string::npos);
            return;
        }
        if (c == '(')
            OpenStack.push_back(Scanned.size());
        Scanned.push_back(c);
    }
    OpenPos = 0;
    GroupText = Scanned;
}

void Evaluation::Tokenize()
{
    // Pass 1: characters to cells. The current cell is always empty or a number. Cells past
    // the previous group's last one are still empty.
    for (int i = 0; i <= LastCell; ++i)
        Cells[size_t(i)].clear();
    LastCell = MaxCells; // until this pass knows better
    int current = 1;
    for (char c : GroupText) {
        if (isDigitOrPoint(c)) {
            Cells[size_t(current)].Kind = Number;
            Cells[size_t(current)].Text.push_back(c);
            continue;
        }
        if (Cells[size_t(current)].Kind != Empty && ++current > MaxCells)
            return fail(ErrLength);
        Cells[size_t(current)].Kind = Operator;
        Cells[size_t(current)].Text.assign(1, c);
        if (++current > MaxCells)
            return fail(ErrLength);
    }
    LastCell = current;

    // Pass 2: sign folding. "+" and "-" never become operator tokens.
    // Tokens are written up to the highest count they reached; collapsing empties the rest.
    for (int i = 0; i <= TokensUsed; ++i)
        Tokens[size_t(i)].clear();
    TokenCount = 0;
    TokensUsed = 0;
    const TokenCell none;
    auto cell = [&](int i) -> const TokenCell& { return i <= LastCell ? Cells[size_t(i)] : none; };
    auto append = [&](std::int16_t kind, std::string text) {
        TokenCell& t = Tokens[size_t(++TokenCount)];
        TokensUsed = TokenCount;
        t.Kind = kind;
        t.Text = std::move(text);
    };

    if (Cells[1].Kind == Operator && Cells[1].Text != "-")
        return fail(ErrSign);
    int j = 1;
    while (j <= LastCell) {
        const TokenCell& c = cell(j);
        if (!c.isSign()) {
            // A number, "*", "/", "^", or the empty cell after a trailing operator.
            append(c.Kind == Number ? Number : Operator, c.Text);
            j += 1;
            continue;
        }
        const TokenCell& next = cell(j + 1);
        if (next.Kind == Number) {
            append(Number, c.Text + next.Text); // -3, +3
            j += 2;
            continue;
        }
        if (!next.isSign())
            return fail(ErrSign); // a sign before "*", "/", "^" or nothing
        // Two signs combine: unlike give "-", like give none. The pair must be followed by a
        // number; a third sign or an operator after the pair is refused, as a lone sign would
        // be, rather than read as a number.
        const TokenCell& number = cell(j + 2);
        if (number.Kind != Number)
            return fail(ErrSign);
        append(Number, (c.Text != next.Text ? "-" : "") + number.Text);
        j += 3;
    }
}

const std::string& Evaluation::operand(int i) const
{
    static const std::string empty;
    return i >= 0 && i <= MaxCells ? Tokens[size_t(i)].Text : empty;
}

int Evaluation::FindToken(const char* text, int start) const
{
    for (int i = start; i <= TokenCount; ++i)
        if (Tokens[size_t(i)].Text == text)
            return i;
    return 0;
}

void Evaluation::CollapseOperation(double value, int k)
{
    Tokens[size_t(k - 1)].Text = intermediateText(value);
    for (int i = k; i <= k + 1 && i <= MaxCells; ++i)
        Tokens[size_t(i)].clear();
    for (int i = k + 2; i <= TokenCount; ++i) {
        Tokens[size_t(i - 2)] = std::move(Tokens[size_t(i)]);
        Tokens[size_t(i)].clear();
    }
    TokenCount = TokenCount >= 2 ? TokenCount - 2 : 0;
}

std::optional<std::int64_t> Evaluation::currencyOf(int i)
{
    const auto c = ToCurrency(readValue(operand(i)));
    if (!c)
        fail(ErrOverflow);
    return c;
}

void Evaluation::ReduceTokens()
{
    try {
        // An operand is read from the neighbouring token's text whatever its kind, so a
        // missing operand counts as 0: 2* gives 0, 2^ gives 1, 2/ divides by zero.
        for (int k; (k = FindToken("^", 1)) != 0;)
            CollapseOperation(calc::pow(readValue(operand(k - 1)), readValue(operand(k + 1))), k);
        for (int k; (k = FindToken("/", 1)) != 0;) {
            const double divisor = readValue(operand(k + 1));
            if (divisor == 0.0)
                return fail(ErrDivision);
            CollapseOperation(calc::div(readValue(operand(k - 1)), divisor), k);
        }
        for (int k; (k = FindToken("*", 1)) != 0;)
            CollapseOperation(calc::mul(readValue(operand(k - 1)), readValue(operand(k + 1))), k);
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

    if (TokenCount > 1) {
        std::int64_t total = 0;
        for (int i = 1; i <= TokenCount; ++i) {
            const auto c = currencyOf(i);
            if (!c)
                return;
            if (__builtin_add_overflow(total, *c, &total))
                return fail(ErrOverflow);
        }
        Tokens[1].Text = resultText(total);
    }
    const auto value = currencyOf(1);
    if (!value)
        return;
    Tokens[1].Text = resultText(*value);
    GroupText = Tokens[1].Text;
}

QString Evaluation::Evaluate(const QString& expression)
{
    ErrFlag = false;
    const QString stripped = StripBlanks(expression);
    if (stripped.isEmpty())
        return QString::fromLatin1(ErrEmpty);
    CheckCharacters(stripped);
    if (!ErrFlag)
        CheckParentheses();
    if (ErrFlag)
        return ErrText;

    Scanned.reserve(WorkExpr.size());
    for (;;) {
        FindInnerGroup();
        Tokenize();
        if (ErrFlag)
            break;
        ReduceTokens();
        if (ErrFlag)
            break;
        if (OpenPos == 0)
            return QString::fromLatin1(GroupText.data(), qsizetype(GroupText.size()));
        // The group and its parentheses give way to the text of its value.
        Scanned.resize(OpenPos - 1);
        Scanned += GroupText;
    }
    return ErrText;
}

} // namespace

QString Evaluate(const QString& expression)
{
    Evaluation e;
    return e.Evaluate(expression);
}

QString IntermediateForm(double x)
{
    return QString::fromLatin1(intermediateText(x).c_str());
}

std::optional<std::int64_t> ToCurrency(double x)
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

QString ResultForm(std::int64_t tenThousandths)
{
    return QString::fromLatin1(resultText(tenThousandths).c_str());
}

} // namespace EvalFunc
