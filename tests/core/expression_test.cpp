/*
 * Checks calc::evaluate, which turns an expression text into a result text or an error text such
 * as *ERROR, *ERR-() or *ERR-OVF. It is tested against fixed tables, limit cases of length and
 * range, and 1000 random whole-number expressions whose value RandomExpression works out as it
 * writes the text. Results have at most four decimals and no leading zero. stepText checks
 * formatPlainShortest, the text a step leaves for the next. The currency tests check toCurrency
 * and resultText, whose int64 counts ten-thousandths. The decimal point stays "." whatever the
 * default locale.
 */
#include "core/expression.h"
#include "core/number_text.h"

#include "support/testmain.h"

#include <QLocale>
#include <QRandomGenerator>

#include <cmath>
#include <limits>

namespace {

// Concatenates piece the given number of times; a count of 0 or less gives the empty text.
QString repeated(const QString& piece, int times)
{
    QString s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// A random expression of whole numbers with "+", "-", "*" and parentheses, written as text
// while its value is worked out with the usual precedence. Fails (returns false) when a value
// on the way grows too large for the comparison to be exact.
class RandomExpression {
public:
    // A fixed seed gives the same sequence of expressions on every run, so a failing case can be
    // replayed.
    explicit RandomExpression(quint64 seed) : rng_(seed) {}

    // Resets ok_ before each expression. When it returns false, text and value are not to be
    // compared. The outermost call allows three nested group levels.
    bool make(QString& text, qint64& value)
    {
        text.clear();
        ok_ = true;
        value = expression(3, text);
        return ok_;
    }

private:
    // Writes a term, then 0 to 3 more terms, each after a random + or -. It sums them as it goes,
    // so + and - share one level, worked left to right.
    qint64 expression(int depth, QString& out)
    {
        qint64 v = term(depth, out);
        const int terms = rng_.bounded(4);
        for (int i = 0; i < terms; ++i) {
            const bool minus = rng_.bounded(2) == 0;
            out += minus ? u'-' : u'+';
            const qint64 t = term(depth, out);
            // The builtins return true on signed overflow. v is then set to 0 so later steps never
            // work on a wrapped value.
            if (!ok_ || (minus ? __builtin_sub_overflow(v, t, &v) : __builtin_add_overflow(v, t, &v))) {
                ok_ = false;
                v = 0;
            }
            check(v);
        }
        return v;
    }
    // A term is 1 to 3 factors joined by *. They are multiplied before the enclosing expression
    // adds them, which gives * its higher precedence.
    qint64 term(int depth, QString& out)
    {
        qint64 v = factor(depth, out);
        const int factors = rng_.bounded(3);
        for (int i = 0; i < factors; ++i) {
            out += u'*';
            const qint64 f = factor(depth, out);
            // Once a value is out of range the expression is discarded; keep the product defined.
            if (!ok_ || __builtin_mul_overflow(v, f, &v)) {
                ok_ = false;
                v = 0;
            }
            check(v);
        }
        return v;
    }
    qint64 factor(int depth, QString& out)
    {
        // Above depth 0, one factor in three is a parenthesized expression one level shallower. At
        // depth 0 a factor is always a number, so the recursion ends.
        if (depth > 0 && rng_.bounded(3) == 0) {
            out += u'(';
            const qint64 v = expression(depth - 1, out);
            out += u')';
            return v;
        }
        // Numbers are 0 to 99 and never signed, so the text has no sign runs, divisions or powers,
        // where the evaluator departs from usual arithmetic ("-2^2" is 4).
        const int n = rng_.bounded(100);
        out += QString::number(n);
        return n;
    }
    void check(qint64 v)
    {
        // Holding every partial value within ±10^12 keeps it inside 15 significant digits and the
        // currency range, so an exact whole result can be expected.
        if (v > 1000000000000LL || v < -1000000000000LL)
            ok_ = false;
    }

    QRandomGenerator rng_;
    bool ok_ = true;
};

} // namespace

class ExpressionTest : public QObject {
    Q_OBJECT
private slots:
    // The documented cases: values, the order of the levels, the group rounding, the sign
    // folding and the five classic error texts.
    void documented_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");
        // A missing right operand acts as 0: "2*" is 0, "2^" is 2^0 = 1, and "2/" divides by 0.
        // Powers go left to right, so (2^3)^2 = 64. A sign belongs to its number, so "-2^2" is 4
        // and "2-3^2" is 2 + (-3)^2 = 11. A number against a group joins its digits, so "2(3)" is
        // 23.
        const struct { const char* expression; const char* result; } rows[] = {
            {"2 * (10 ^ 2) + 7", "207"}, {"100 ^ .5", "10"}, {"4 - 7", "-3"},
            {"4 / 7", ".5714"}, {"2/3", ".6667"},
            {"", "*ERR-?"}, {"   ", "*ERR-?"},
            {"4 \\ 7", "*ERROR"}, {"2x+1", "*ERROR"},
            {"(2", "*ERR-()"}, {"2)", "*ERR-()"}, {")(", "*ERR-()"},
            {"+2", "*ERR-SINAL"}, {"*2", "*ERR-SINAL"}, {"2+", "*ERR-SINAL"},
            {"2-", "*ERR-SINAL"}, {"2-*3", "*ERR-SINAL"},
            {"1/0", "*ERR-DIV"}, {"1/(2-2)", "*ERR-DIV"}, {"2/", "*ERR-DIV"},
            {"2*", "0"}, {"2^", "1"},
            {"2^3^2", "64"}, {"-2^2", "4"}, {"2-3^2", "11"}, {"2^-1", ".5"},
            {"(1-3)^2", "4"}, {"2*-3", "-6"}, {"2--3", "5"}, {"2-+3", "-1"}, {"2++3", "5"},
            {"-(0-2)", "2"},
            {"(1/3)*3", ".9999"}, {"1/3*3", "1"}, {"0.1+0.2", ".3"},
            {"2(3)", "23"}, {"(2)(3)", "23"}, {"()", "0"}, {"5+()", "5"}, {"1.5.5", "1.5"},
            {"8*2/4", "4"}, {"8/2*4", "16"}, {"0.00001*1", "0"},
        };
        // The empty expression gets the readable tag "(empty)" instead of an empty one.
        for (const auto& r : rows)
            QTest::newRow(r.expression[0] ? r.expression : "(empty)")
                << QString::fromLatin1(r.expression) << QString::fromLatin1(r.result);
    }
    void documented()
    {
        QFETCH(QString, expression);
        QFETCH(QString, result);
        // "(1/3)*3" rounds the group to .3333 before multiplying, giving .9999. "1/3*3" multiplies
        // the 15-digit .333333333333333 and rounds .999999999999999 to 1.
        QCOMPARE(calc::evaluate(expression), result);
    }

    // How the rules combine: which check wins, which group is worked first, what a group's
    // value turns into when it lands next to a sign or a number, and how values are rounded.
    void rules_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");
        // A group's value is put back as text. After * it is a plain negative number. After - it
        // makes a sign pair, so 5--2 = 7. After a digit it joins it, so 2(0-3) reads as 2-3 = -1.
        const struct { const char* tag; const char* expression; const char* result; } rows[] = {
            {"a bad character beats bad parentheses", "((2a", "*ERROR"},
            {"a tab is not a blank", "2\t+3", "*ERROR"},
            {"a no-break space is not a blank", "2\u00a0+3", "*ERROR"},
            {"blanks go anywhere", " 1 2 . 5 * 2 ", "25"},
            {"closing before opening", "())(", "*ERR-()"},
            {"innermost group's error first", "(2+(1/0))+(+2)", "*ERR-DIV"},
            {"leftmost group's error first", "(+2)+(1/0)", "*ERR-SINAL"},
            {"negative group after *", "2*(0-3)", "-6"},
            {"negative group after -", "5-(1-3)", "7"},
            {"negative group after +", "5+(1-3)", "3"},
            {"negative group as a base", "(0-2)^3", "-8"},
            {"number before a group joins it", "2(0-3)", "-1"},
            {"nested groups", "((2+3)*(4-1))^2", "225"},
            {"group value rounded before use", "(.0001/2)*2", "0"},
            {"15 digits within a group", ".0001/2*2", ".0001"},
            {"addends rounded before the sum", ".00005+.00005", "0"},
            {"divisions left to right", "8/4/2", "1"},
            {"subtractions as signed numbers", "2-3-4", "-5"},
            {"powers before divisions", "2/2^3", ".25"},
            {"operand read from an operator's text", "2*/3", "2"},
            {"a lone point reads as 0", ".", "0"},
            {"leading zeros", "007", "7"},
            {"trailing zeros dropped", "2.50", "2.5"},
            {"negative below one", "0-.25", "-.25"},
            {"negative zero", "-0*5", "0"},
            {"zero to the power zero", "0^0", "1"},
            {"exact half to even, down", "1.23465", "1.2346"},
            {"exact half to even, up", "1.23455", "1.2346"},
            {"half of the last place", ".00005", "0"},
            {"one and a half of the last place", ".00015", ".0002"},
            {"just below a half", ".000049999", "0"},
            {"rounds up to a whole", ".99995", "1"},
            {"largest whole currency value", "922337203685477", "922337203685477"},
            {"most negative whole currency value", "-922337203685477", "-922337203685477"},
        };
        // Expressions are decoded as UTF-8 so the no-break space row keeps its single character.
        for (const auto& r : rows)
            QTest::newRow(r.tag) << QString::fromUtf8(r.expression) << QString::fromLatin1(r.result);
    }
    void rules()
    {
        QFETCH(QString, expression);
        QFETCH(QString, result);
        // Results round to four decimals with ties to even: 1.23465 and 1.23455 both give 1.2346,
        // .00005 gives 0, and .00015 gives .0002.
        QCOMPARE(calc::evaluate(expression), result);
    }

    // What the token storage and the number range cannot hold is refused with an error text,
    // never answered with a wrong number; texts of any length are evaluated in full.
    void limits_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");
        // "-1" and 49 times "+1": exactly 100 cells.
        const QString hundredCells = QStringLiteral("-1") + repeated(QStringLiteral("+1"), 49);
        QTest::newRow("100 cells") << hundredCells << QStringLiteral("48");
        QTest::newRow("101 cells") << hundredCells + QStringLiteral("+1") << QStringLiteral("*ERR-LEN");
        // Fifty "1+" end in an operator with nothing after it. That missing operand counts as the
        // 101st cell, so the length error comes before the sign error that "2+" alone gives.
        QTest::newRow("101st cell the empty one") << repeated(QStringLiteral("1+"), 50)
                                                  << QStringLiteral("*ERR-LEN");
        QTest::newRow("101 cells inside a group")
            << QStringLiteral("2*(") + hundredCells + QStringLiteral("+1)") << QStringLiteral("*ERR-LEN");
        // The limit holds per group: two 100-cell groups give 48 + 48 = 96, while 101 cells inside
        // one group are refused.
        QTest::newRow("many cells split into groups")
            << QStringLiteral("(") + hundredCells + QStringLiteral(")+(") + hundredCells + QStringLiteral(")")
            << QStringLiteral("96");

        QTest::newRow("beyond the currency range") << QStringLiteral("922337203685478") << QStringLiteral("*ERR-OVF");
        QTest::newRow("power beyond the range") << QStringLiteral("10^20") << QStringLiteral("*ERR-OVF");
        // A group's value must fit the currency range when the group closes, so (10^20) fails.
        // Outside a group the same steps pass through 10^20 and end at 10^10.
        QTest::newRow("group beyond the range") << QStringLiteral("(10^20)/10^10") << QStringLiteral("*ERR-OVF");
        QTest::newRow("large value brought back within a group") << QStringLiteral("10^20/10^10")
                                                                 << QStringLiteral("10000000000");
        QTest::newRow("sum beyond the range") << QStringLiteral("900000000000000+900000000000000")
                                              << QStringLiteral("*ERR-OVF");
        QTest::newRow("infinite power") << QStringLiteral("10^400") << QStringLiteral("*ERR-OVF");
        QTest::newRow("infinite product") << QStringLiteral("10^300*10^300") << QStringLiteral("*ERR-OVF");
        // The divisor is "." with 19 zeros and a 1, which is 1E-20, so the quotient is 1E320,
        // beyond a double.
        QTest::newRow("infinite quotient") << QStringLiteral("10^300/.") + repeated(QStringLiteral("0"), 19) + QStringLiteral("1")
                                           << QStringLiteral("*ERR-OVF");
        // A step's text keeps the 15-digit rounding of the largest double (ending in 232, not 231).
        QTest::newRow("near the largest double") << QStringLiteral("17976931348623157*10^292/10^297")
                                                 << QStringLiteral("179769313486.232");
        QTest::newRow("number beyond a double") << QStringLiteral("1") + repeated(QStringLiteral("0"), 400)
                                                << QStringLiteral("*ERR-OVF");
        // A power too small for a double becomes 0, a result and not an error. Only 0 to a
        // negative power counts as division by zero.
        QTest::newRow("tiny power") << QStringLiteral("10^-400") << QStringLiteral("0");
        QTest::newRow("zero to a negative power") << QStringLiteral("0^-1") << QStringLiteral("*ERR-DIV");
        // A negative base with a fractional power has no real value, whether the base is a group
        // or a signed number. A whole power of a negative base is allowed.
        QTest::newRow("no real value") << QStringLiteral("(0-8)^.5") << QStringLiteral("*ERR-POW");
        QTest::newRow("no real value, signed number") << QStringLiteral("-8^(1/3)") << QStringLiteral("*ERR-POW");
        QTest::newRow("negative base, whole power") << QStringLiteral("(0-2)^3") << QStringLiteral("-8");

        // Sign runs: two signs combine; a third sign, or an operator after a pair, is refused.
        QTest::newRow("three signs") << QStringLiteral("2---3") << QStringLiteral("*ERR-SINAL");
        QTest::newRow("sign pair before an operator") << QStringLiteral("--*3") << QStringLiteral("*ERR-SINAL");
        QTest::newRow("sign pair at the end") << QStringLiteral("2+-") << QStringLiteral("*ERR-SINAL");
        QTest::newRow("sign pair at the start") << QStringLiteral("--2") << QStringLiteral("2");
        QTest::newRow("sign pair after an operator") << QStringLiteral("2*-+3") << QStringLiteral("-6");
        // The group's negative value after the pair would make a third sign, so it is refused.
        QTest::newRow("negative group after a sign pair") << QStringLiteral("2--(0-3)") << QStringLiteral("*ERR-SINAL");

        // Beyond 32,767 characters.
        QString nested = QStringLiteral("1");
        // Each round adds "(" and "+1)", 4 characters: 1 + 12000 × 4 = 48001 characters, and the
        // value is 1 + 12000 = 12001.
        for (int i = 0; i < 12000; ++i)
            nested = QStringLiteral("(") + nested + QStringLiteral("+1)");
        QTest::newRow("48,001 characters of nested groups") << nested << QStringLiteral("12001");
        QTest::newRow("40,000 digits") << repeated(QStringLiteral("0"), 39999) + QStringLiteral("7")
                                       << QStringLiteral("7");
        QTest::newRow("40,000 blanks") << repeated(QStringLiteral(" "), 20000) + QStringLiteral("4/7")
                                              + repeated(QStringLiteral(" "), 20000)
                                       << QStringLiteral(".5714");
        // 50000 empty groups are nested inside one another, each read as 0.
        QTest::newRow("100,000 parentheses") << repeated(QStringLiteral("("), 50000)
                                                    + repeated(QStringLiteral(")"), 50000)
                                             << QStringLiteral("0");
    }
    void limits()
    {
        QFETCH(QString, expression);
        QFETCH(QString, result);
        QCOMPARE(calc::evaluate(expression), result);
    }

    // Whole-number expressions with the usual precedence give the usual value.
    void agreesWithUsualArithmetic()
    {
        RandomExpression gen(20240611);
        int compared = 0;
        // Up to 3000 tries collect exactly 1000 usable expressions. The final check fails if too
        // many are discarded.
        for (int i = 0; i < 3000 && compared < 1000; ++i) {
            QString text;
            qint64 value = 0;
            if (!gen.make(text, value))
                continue;
            ++compared;
            // QString::number writes the exact whole value, the form evaluate is expected to give
            // for a whole result.
            QCOMPARE(calc::evaluate(text), QString::number(value));
        }
        QCOMPARE(compared, 1000);
    }

    // The text a power, division or multiplication leaves for the next step to read.
    void stepText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 207.0 << "207";
        QTest::newRow("half") << 0.5 << ".5";
        QTest::newRow("negative quarter") << -0.25 << "-.25";
        QTest::newRow("third") << 1.0 / 3 << ".333333333333333";
        QTest::newRow("two thirds, rounded") << 2.0 / 3 << ".666666666666667";
        QTest::newRow("mixed") << 123456.789 << "123456.789";
        QTest::newRow("15 digits") << 999999999999999.0 << "999999999999999";
        // Rounded to 15 digits, 999999999999999.9 becomes 1000000000000000, written as 1E+15.
        QTest::newRow("rounds to 1E+15") << 999999999999999.9 << "1E+15";
        QTest::newRow("1E+20") << 1e20 << "1E+20";
        QTest::newRow("several digits") << -1.048576e21 << "-1.048576E+21";
        QTest::newRow("1E+300") << 1e300 << "1E+300";
        QTest::newRow("smallest fixed") << 0.0001 << ".0001";
        QTest::newRow("just below 0.0001") << 0.00009 << "9E-05";
        QTest::newRow("1.5E-07") << 1.5e-7 << "1.5E-07";
        QTest::newRow("largest double keeps its rounding")
            << std::numeric_limits<double>::max() << "1.79769313486232E+308";
    }
    void stepText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // Step texts keep 15 significant digits and no leading zero before the point. E notation
        // with a two-digit exponent is used from 1E+15 up and below .0001, as 9E-05 shows.
        QCOMPARE(calc::formatPlainShortest(value), text);
    }

    void currency_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text"); // empty: outside the range
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("whole") << 207.0 << "207";
        QTest::newRow("one decimal") << 2.5 << "2.5";
        QTest::newRow("below one") << 0.5714 << ".5714";
        QTest::newRow("negative below one") << -0.25 << "-.25";
        QTest::newRow("four decimals kept") << 1234.5678 << "1234.5678";
        QTest::newRow("fifth decimal rounds") << 2.0 / 3 << ".6667";
        QTest::newRow("negative rounds away") << -2.0 / 3 << "-.6667";
        // These rows are given as ties, and they expect the tie to go to the even fourth decimal,
        // with the sign kept.
        QTest::newRow("half to even, down") << 0.00025 << ".0002";
        QTest::newRow("half to even, up") << 0.00035 << ".0004";
        QTest::newRow("negative half to even") << -0.00015 << "-.0002";
        QTest::newRow("tiny") << 1e-300 << "0";
        QTest::newRow("16 digits exact") << 123456789012.3456 << "123456789012.3456";
        QTest::newRow("near the top") << 922337203685477.5 << "922337203685477.5";
        QTest::newRow("near the bottom") << -922337203685477.5 << "-922337203685477.5";
        // Values past ±922337203685477.5807 have no currency form, so toCurrency gives an empty
        // optional.
        QTest::newRow("above the top") << 922337203685478.0 << "";
        QTest::newRow("below the bottom") << -922337203685478.0 << "";
        QTest::newRow("1E+20") << 1e20 << "";
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << "";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "";
    }
    void currency()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        const auto c = calc::toCurrency(value);
        // An empty optional stands for an out-of-range value and is compared as the empty text.
        QCOMPARE(c ? calc::resultText(*c) : QString(), text);
    }

    void resultFormEnds()
    {
        // resultText reads its int64 as ten-thousandths, so the type's two ends give the widest
        // results and 10000 prints as 1.
        QCOMPARE(calc::resultText(std::numeric_limits<std::int64_t>::max()),
                 QStringLiteral("922337203685477.5807"));
        QCOMPARE(calc::resultText(std::numeric_limits<std::int64_t>::min()),
                 QStringLiteral("-922337203685477.5808"));
        QCOMPARE(calc::resultText(-1), QStringLiteral("-.0001"));
        QCOMPARE(calc::resultText(10000), QStringLiteral("1"));
    }

    // The point is "." in the expression and in the answer, whatever the locale.
    void pointWhateverTheLocale()
    {
        // The default locale is restored before any QCOMPARE, since a failing QCOMPARE returns
        // from the function and would leave German as the default for the tests that follow.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString quotient = calc::evaluate(QStringLiteral("4/7"));
        const QString product = calc::evaluate(QStringLiteral("1.5*3"));
        // Under German defaults a comma is still a bad character here, not a decimal point.
        const QString comma = calc::evaluate(QStringLiteral("1,5*3"));
        const QString small = calc::evaluate(QStringLiteral(".0001/2*2"));
        QLocale::setDefault(before);
        QCOMPARE(quotient, QStringLiteral(".5714"));
        QCOMPARE(product, QStringLiteral("4.5"));
        QCOMPARE(comma, QStringLiteral("*ERROR"));
        QCOMPARE(small, QStringLiteral(".0001"));
    }
};

NUMBRELLA_TEST(ExpressionTest)
#include "expression_test.moc"

using namespace calc;
