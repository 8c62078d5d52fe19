#include "core/triangle.h"

#include "core/failure.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>

namespace calc {

double toRadians(double degrees) { return calc::div(degrees, DegreesPerRadian); }
double toDegrees(double radians) { return calc::mul(radians, DegreesPerRadian); }
double arcTan(double x) { return std::atan(calc::checked(x)); }

double arcSin(double x)
{
    return arcTan(calc::div(x, calc::sqrt(1.0 - x * x)));
}

double arcCos(double x)
{
    return arcTan(calc::div(-x, calc::sqrt(1.0 - x * x))) + 2.0 * arcTan(1.0);
}

namespace triangle {

Values::Values(const QStringList& texts) : texts_(texts) {}

double Values::operator[](int box) const
{
    if (written_[size_t(box)])
        return value_[size_t(box)];
    return calc::parseValue(texts_[box]);
}

void Values::written(int box, double full, double shown, bool useShown)
{
    written_[size_t(box)] = true;
    value_[size_t(box)] = useShown ? shown : full;
}

namespace {

// With the fixed factor, toRadians(90) and toRadians(180) come out a hair above pi/2 and pi: taken
// directly, the sine of an angle just below 180 degrees and the cosine and tangent of one just
// below 90 would be negative, and so the sides worked out from them. Beyond 90 (for the sine)
// and 45 degrees (for the others) each is therefore taken of the supplement or complement,
// which is exact there: sin x = sin(180 - x), cos x = sin(90 - x), tan x = 1 / tan(90 - x).
double sinDegrees(double degrees) { return std::sin(toRadians(degrees > 90.0 ? 180.0 - degrees : degrees)); }

double cosDegrees(double degrees)
{
    return degrees > 45.0 ? std::sin(toRadians(90.0 - degrees)) : std::cos(toRadians(degrees));
}

double tanDegrees(double degrees)
{
    return degrees > 45.0 ? calc::div(1.0, std::tan(toRadians(90.0 - degrees))) : std::tan(toRadians(degrees));
}

// Law of cosines: the side opposite the angle X between the sides p and q.
double cosineSide(double p, double q, double X)
{
    return calc::sqrt(calc::checked(p * p + q * q - 2.0 * p * q * cosDegrees(X)));
}

// Law of cosines: the angle opposite r, in degrees.
double cosineAngle(double p, double q, double r)
{
    return toDegrees(arcCos(calc::div(calc::checked(p * p + q * q - r * r), calc::checked(2.0 * p * q))));
}

// Law of sines: s sin X / sin Y, the side opposite X when s is the side opposite Y.
double sineSide(double s, double X, double Y)
{
    return calc::div(calc::checked(s * sinDegrees(X)), sinDegrees(Y));
}

// Law of sines: the principal angle whose sine is s sin X / t, in degrees.
double sineAngle(double s, double X, double t)
{
    return toDegrees(arcSin(calc::div(calc::checked(s * sinDegrees(X)), t)));
}

// The angle that two others leave. Where one of them is a displayed, rounded value the rest can
// come out a little below 0 (180 - (179.994 + 0.01)); at the precision shown that angle is 0.
double thirdAngle(double x, double y) { return std::max(0.0, calc::checked(180.0 - (x + y))); }

QString shownText(double value, Format f)
{
    return f == Format::Shortest ? calc::formatShortest(value) : calc::formatGrouped(value, 2);
}

// The value a written text stands for: what the user reads in the box.
double shownValue(double value, Format f) { return calc::parseStrict(shownText(value, f)); }

// Steps of the right triangle: every box is written with two decimals and read back as shown.
Step put(int box, Formula f) { return {box, f}; }
Step zero(int box) { return {box, [](const Values&) { return 0.0; }, Format::Shortest}; }

// Steps of the general triangle.
Step side(int box, Formula f) { return {box, f, Format::Grouped2, false}; }
Step angle(int box, Formula f) { return {box, f}; }
Step sine(int box, Formula f) { return {box, f, Format::Grouped2, true, true}; }
Step third(int box, Formula f) { return {box, f, Format::Shortest}; }

} // namespace

const Table& rightTable()
{
    using namespace right;
    using V = const Values&;
    static const Table table{
        5,
        {T, R},
        90.0, // a right triangle's other angles are acute
        {
            {{c, v, h}, {}, {zero(c), zero(v), zero(h)}},
            {{c, R, T}, {v, h},
             {put(c, [](V x) { return calc::sqrt(calc::checked(x[h] * x[h] + x[v] * x[v])); }),
              put(T, [](V x) { return toDegrees(arcTan(calc::div(x[h], x[v]))); }),
              put(R, [](V x) { return toDegrees(arcTan(calc::div(x[v], x[h]))); })}},
            {{h, R, T}, {v, c},
             {put(h, [](V x) { return calc::sqrt(calc::checked(x[c] * x[c] - x[v] * x[v])); }),
              put(T, [](V x) { return toDegrees(arcCos(calc::div(x[v], x[c]))); }),
              put(R, [](V x) { return toDegrees(arcSin(calc::div(x[v], x[c]))); })},
             true},
            {{c, v, T}, {h, R},
             {put(c, [](V x) { return calc::div(x[h], cosDegrees(x[R])); }),
              put(v, [](V x) { return calc::checked(x[h] * tanDegrees(x[R])); }),
              put(T, [](V x) { return toDegrees(arcTan(calc::div(x[h], x[v]))); })}},
            {{c, h, T}, {v, R},
             {put(c, [](V x) { return calc::div(x[v], sinDegrees(x[R])); }),
              put(h, [](V x) { return calc::div(x[v], tanDegrees(x[R])); }),
              put(T, [](V x) { return toDegrees(arcTan(calc::div(x[h], x[v]))); })}},
            {{c, h, R}, {v, T},
             {put(c, [](V x) { return calc::div(x[v], cosDegrees(x[T])); }),
              put(h, [](V x) { return calc::checked(x[v] * tanDegrees(x[T])); }),
              put(R, [](V x) { return toDegrees(arcTan(calc::div(x[v], x[h]))); })}},
            {{v, h, T}, {c, R},
             {put(v, [](V x) { return calc::checked(x[c] * sinDegrees(x[R])); }),
              put(h, [](V x) { return calc::checked(x[c] * cosDegrees(x[R])); }),
              put(T, [](V x) { return toDegrees(arcTan(calc::div(x[h], x[v]))); })}},
            {{v, R, T}, {h, c},
             {put(v, [](V x) { return calc::sqrt(calc::checked(x[c] * x[c] - x[h] * x[h])); }),
              put(T, [](V x) { return toDegrees(arcSin(calc::div(x[h], x[c]))); }),
              put(R, [](V x) { return toDegrees(arcCos(calc::div(x[h], x[c]))); })},
             true},
            {{v, h, R}, {c, T},
             {put(h, [](V x) { return calc::checked(x[c] * sinDegrees(x[T])); }),
              put(v, [](V x) { return calc::checked(x[c] * cosDegrees(x[T])); }),
              put(R, [](V x) { return toDegrees(arcTan(calc::div(x[v], x[h]))); })}},
            {{c, v, R}, {h, T},
             {put(c, [](V x) { return calc::div(x[h], sinDegrees(x[T])); }),
              put(v, [](V x) { return calc::div(x[h], tanDegrees(x[T])); }),
              put(R, [](V x) { return toDegrees(arcTan(calc::div(x[v], x[h]))); })}},
        },
    };
    return table;
}

const Table& generalTable()
{
    using namespace general;
    using V = const Values&;
    static const Table table{
        6,
        {A, B, C},
        180.0,
        {
            // Two sides and the angle between them.
            {{A, b, C}, {a, c, B},
             {side(b, [](V x) { return cosineSide(x[a], x[c], x[B]); }),
              angle(C, [](V x) { return cosineAngle(x[b], x[a], x[c]); }),
              third(A, [](V x) { return thirdAngle(x[C], x[B]); })}},
            {{A, c, B}, {a, b, C},
             {side(c, [](V x) { return cosineSide(x[a], x[b], x[C]); }),
              angle(B, [](V x) { return cosineAngle(x[c], x[a], x[b]); }),
              third(A, [](V x) { return thirdAngle(x[C], x[B]); })}},
            {{B, C, a}, {c, b, A},
             {side(a, [](V x) { return cosineSide(x[c], x[b], x[A]); }),
              angle(B, [](V x) { return cosineAngle(x[a], x[c], x[b]); }),
              third(C, [](V x) { return thirdAngle(x[A], x[B]); })}},
            // Three sides.
            {{B, C, A}, {c, b, a},
             {angle(A, [](V x) { return cosineAngle(x[c], x[b], x[a]); }),
              angle(B, [](V x) { return cosineAngle(x[c], x[a], x[b]); }),
              third(C, [](V x) { return thirdAngle(x[A], x[B]); })}},
            // Two angles and a side.
            {{C, b, a}, {A, B, c},
             {third(C, [](V x) { return thirdAngle(x[A], x[B]); }),
              side(b, [](V x) { return sineSide(x[c], x[B], x[C]); }),
              side(a, [](V x) { return sineSide(x[b], x[A], x[B]); })}},
            {{c, b, A}, {C, B, a},
             {third(A, [](V x) { return thirdAngle(x[C], x[B]); }),
              side(c, [](V x) { return sineSide(x[a], x[C], x[A]); }),
              side(b, [](V x) { return sineSide(x[c], x[B], x[C]); })}},
            {{c, B, a}, {C, A, b},
             {third(B, [](V x) { return thirdAngle(x[C], x[A]); }),
              side(a, [](V x) { return sineSide(x[b], x[A], x[B]); }),
              side(c, [](V x) { return sineSide(x[a], x[C], x[A]); })}},
            {{c, C, b}, {A, B, a},
             {third(C, [](V x) { return thirdAngle(x[B], x[A]); }),
              side(c, [](V x) { return sineSide(x[a], x[C], x[A]); }),
              side(b, [](V x) { return sineSide(x[c], x[B], x[C]); })}},
            {{c, C, a}, {A, B, b},
             {third(C, [](V x) { return thirdAngle(x[B], x[A]); }),
              side(a, [](V x) { return sineSide(x[b], x[A], x[B]); }),
              side(c, [](V x) { return sineSide(x[a], x[C], x[A]); })}},
            {{c, A, a}, {B, C, b},
             {third(A, [](V x) { return thirdAngle(x[B], x[C]); }),
              side(a, [](V x) { return sineSide(x[b], x[A], x[B]); }),
              side(c, [](V x) { return sineSide(x[a], x[C], x[A]); })}},
            {{b, A, a}, {B, C, c},
             {third(A, [](V x) { return thirdAngle(x[B], x[C]); }),
              side(b, [](V x) { return sineSide(x[c], x[B], x[C]); }),
              side(a, [](V x) { return sineSide(x[b], x[A], x[B]); })}},
            {{b, B, a}, {C, A, c},
             {third(B, [](V x) { return thirdAngle(x[A], x[C]); }),
              side(a, [](V x) { return sineSide(x[c], x[A], x[C]); }),
              side(b, [](V x) { return sineSide(x[c], x[B], x[C]); })}},
            {{b, B, c}, {C, A, a},
             {third(B, [](V x) { return thirdAngle(x[A], x[C]); }),
              side(c, [](V x) { return sineSide(x[a], x[C], x[A]); }),
              side(b, [](V x) { return sineSide(x[c], x[B], x[C]); })}},
            // Two sides and an angle opposite one of them.
            {{A, C, c}, {b, a, B},
             {sine(A, [](V x) { return sineAngle(x[a], x[B], x[b]); }),
              third(C, [](V x) { return thirdAngle(x[A], x[B]); }),
              side(c, [](V x) { return cosineSide(x[b], x[a], x[C]); })}},
            {{B, C, c}, {b, a, A},
             {sine(B, [](V x) { return sineAngle(x[b], x[A], x[a]); }),
              third(C, [](V x) { return thirdAngle(x[A], x[B]); }),
              side(c, [](V x) { return cosineSide(x[b], x[a], x[C]); })}},
            {{B, A, b}, {c, a, C},
             {sine(A, [](V x) { return sineAngle(x[a], x[C], x[c]); }),
              third(B, [](V x) { return thirdAngle(x[A], x[C]); }),
              side(b, [](V x) { return cosineSide(x[c], x[a], x[B]); })}},
            {{B, C, b}, {c, a, A},
             {sine(C, [](V x) { return sineAngle(x[c], x[A], x[a]); }),
              third(B, [](V x) { return thirdAngle(x[A], x[C]); }),
              side(b, [](V x) { return cosineSide(x[c], x[a], x[B]); })}},
            {{B, A, a}, {b, c, C},
             {sine(B, [](V x) { return sineAngle(x[b], x[C], x[c]); }),
              third(A, [](V x) { return thirdAngle(x[B], x[C]); }),
              side(a, [](V x) { return cosineSide(x[b], x[c], x[A]); })}},
            {{C, A, a}, {b, c, B},
             {sine(C, [](V x) { return sineAngle(x[c], x[B], x[b]); }),
              third(A, [](V x) { return thirdAngle(x[B], x[C]); }),
              side(a, [](V x) { return cosineSide(x[b], x[c], x[A]); })}},
        },
    };
    return table;
}

namespace {

bool isAngle(const Table& t, int box)
{
    for (int a : t.angles)
        if (a == box)
            return true;
    return false;
}

// The angle written by an ambiguous step: the principal angle x, or 180 - x where the box's
// obtuse flag asks for it and the known angles leave room for a positive third angle. When not
// even the principal angle leaves room, there is no such triangle.
double chooseAngle(double x, double knownAngles, bool obtuse)
{
    if (obtuse) {
        const double y = 90.0 + (90.0 - x);
        if (180.0 - (knownAngles + shownValue(y, Format::Grouped2)) > 0.0)
            return y;
    }
    if (180.0 - (knownAngles + shownValue(x, Format::Grouped2)) <= 0.0)
        calc::raise(calc::InvalidArgument);
    return x;
}

void runCase(const Table& t, const Case& k, QStringList& texts, ObtuseFlags obtuse)
{
    Values x(texts);
    double knownAngles = 0.0;
    for (int box : k.known)
        if (isAngle(t, box))
            knownAngles += x[box];
    if (knownAngles >= t.angleLimit)
        calc::raise(calc::InvalidArgument); // no such triangle: nothing is written

    auto value = [&](const Step& s) {
        double v = s.formula(x);
        if (s.ambiguous)
            v = chooseAngle(v, knownAngles, obtuse[size_t(s.box)]);
        return calc::checked(v);
    };
    auto write = [&](const Step& s, double v) {
        texts[s.box] = shownText(v, s.format);
        x.written(s.box, v, calc::parseStrict(texts[s.box]), s.reuseShown);
    };

    if (k.computeFirst) {
        std::array<double, 3> v{};
        for (size_t i = 0; i < 3; ++i)
            v[i] = value(k.steps[i]);
        for (size_t i = 0; i < 3; ++i)
            write(k.steps[i], v[i]);
        return;
    }
    for (const Step& s : k.steps)
        write(s, value(s));
}

} // namespace

void solve(const Table& table, QStringList& texts, ObtuseFlags obtuse)
{
    while (texts.size() < table.boxes)
        texts.append(QString());
    for (const Case& k : table.cases) {
        if (texts[k.empty[0]].isEmpty() && texts[k.empty[1]].isEmpty()
            && texts[k.empty[2]].isEmpty())
            runCase(table, k, texts, obtuse);
    }
}

} // namespace triangle
} // namespace calc
