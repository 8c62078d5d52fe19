// A randomised run of the evaluator over arbitrary input: random bytes, random UTF-16 units,
// random texts over the accepted characters, deep nesting, long numbers, edited copies of good
// expressions, lengths up to 100,000 characters. Built with AddressSanitizer and
// UndefinedBehaviorSanitizer; any out-of-bounds access or undefined operation ends the run. Each
// answer must pass the evaluator's oracle of the fuzz targets, and must come back quickly.
#include "core/expression.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

using namespace calc;

namespace {

std::mt19937_64 rng;

size_t below(size_t n)
{
    return n == 0 ? 0 : size_t(rng() % n);
}

// A length: mostly short, sometimes long, now and then up to the limit.
size_t randomLength()
{
    switch (below(10)) {
    case 0:
        return below(100001);
    case 1:
    case 2:
        return below(3000);
    default:
        return below(80);
    }
}

QString randomBytes()
{
    std::string s(randomLength(), '\0');
    for (char& c : s)
        c = char(below(256));
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

QString randomUnits()
{
    QString s(qsizetype(randomLength()), Qt::Uninitialized);
    for (QChar& c : s)
        c = QChar(char16_t(below(0x10000)));
    return s;
}

// Texts over the accepted characters (and a few others), weighted towards digits.
QString randomExpression()
{
    static const char alphabet[] = "0123456789012345678901234567890123456789....++--*/^^(()) \t";
    const size_t n = randomLength();
    std::string s;
    s.reserve(n);
    for (size_t i = 0; i < n; ++i)
        s.push_back(alphabet[below(sizeof alphabet - 1)]);
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// A well-formed expression tree, so that evaluation gets past the checks and into the groups.
void tree(std::string& out, int depth, size_t budget)
{
    if (depth <= 0 || out.size() > budget || below(4) == 0) {
        if (below(5) == 0)
            out += below(2) ? "-" : "--";
        const size_t digits = 1 + below(below(20) == 0 ? 40 : 6);
        for (size_t i = 0; i < digits; ++i)
            out.push_back(char('0' + below(10)));
        if (below(3) == 0) {
            out.push_back('.');
            out.push_back(char('0' + below(10)));
        }
        return;
    }
    static const char ops[] = "+-*/^";
    const bool paren = below(2) == 0;
    if (paren)
        out.push_back('(');
    tree(out, depth - 1, budget);
    const size_t terms = 1 + below(below(10) == 0 ? 60 : 4);
    for (size_t i = 0; i < terms && out.size() <= budget; ++i) {
        out.push_back(ops[below(5)]);
        tree(out, depth - 1, budget);
    }
    if (paren)
        out.push_back(')');
}

QString randomTree()
{
    std::string s;
    tree(s, 1 + int(below(12)), randomLength());
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

QString deepNesting()
{
    const size_t depth = 1 + below(50000);
    std::string s(depth, '(');
    s += std::to_string(below(1000));
    static const char* closers[] = {")", ")", ")", "+1)", "-2)", "*1)", "/1)", "^1)"};
    for (size_t i = 0; i < depth; ++i)
        s += closers[below(std::size(closers))];
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

QString edited()
{
    static const char* seeds[] = {"2 * (10 ^ 2) + 7", "(1/3)*3", "2^3^2", "-(0-2)", "5+()",
                                  "1.5.5", "2(3)", "10^20", "(0-8)^.5", "0^-1", "2---3"};
    std::string s = seeds[below(std::size(seeds))];
    const size_t edits = below(8);
    for (size_t i = 0; i < edits; ++i) {
        const size_t at = below(s.size() + 1);
        switch (below(3)) {
        case 0:
            s.insert(at, 1, "()0123456789+-/*.^"[below(18)]);
            break;
        case 1:
            if (at < s.size())
                s.erase(at, 1);
            break;
        default:
            s.insert(at, s.substr(0, below(s.size() + 1)));
        }
    }
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

int main(int argc, char** argv)
{
    const unsigned long long seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20240611ULL;
    const double budgetSeconds = argc > 2 ? std::atof(argv[2]) : 15.0;
    rng.seed(seed);

    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    long runs = 0, values = 0, longValues = 0;
    double slowest = 0;
    while (std::chrono::duration<double>(clock::now() - start).count() < budgetSeconds) {
        QString input;
        switch (runs % 6) {
        case 0: input = randomBytes(); break;
        case 1: input = randomUnits(); break;
        case 2: input = randomExpression(); break;
        case 3: input = randomTree(); break;
        case 4: input = below(2) == 0 ? deepNesting() : randomTree(); break;
        default: input = edited(); break;
        }
        const auto t0 = clock::now();
        const QString r = calc::evaluate(input);
        const double took = std::chrono::duration<double>(clock::now() - t0).count();
        slowest = std::max(slowest, took);
        ++runs;
        fuzz::checkEvaluation(input, r);
        if (!fuzz::isErrorText(r)) {
            ++values;
            if (input.size() > 32767)
                ++longValues;
        }
        if (took > 10.0) { // linear work; a quadratic path would take minutes here
            std::fprintf(stderr, "%.2f s for input of %lld characters: %s\n", took,
                         static_cast<long long>(input.size()), qPrintable(input.left(200)));
            return 1;
        }
    }
    std::printf("%ld inputs evaluated (seed %llu): %ld values, %ld of them from texts over 32,767 "
                "characters; slowest %.3f s\n",
                runs, seed, values, longValues, slowest);
    return 0;
}
