#pragma once
// The triangle solvers as data: each solver is a table of cases over the texts of its boxes.
// A case runs when the three boxes it fills are exactly empty; it reads its known values from
// the other boxes, then computes and writes its three boxes one after the other, so that a
// failing step (a CalcError) leaves the boxes written before it.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace calc {

// Angles are typed and shown in degrees; this is the one conversion factor the solvers use.
inline constexpr double DegreesPerRadian = 57.2957795130823;

double toRadians(double degrees);
double toDegrees(double radians);
// The principal arctangent, in radians.
double arcTan(double x);
// Arcsine and arccosine built from the arctangent, in radians. Both raise a CalcError unless
// -1 < x < 1 (5 for the root of a negative number, 11 for the division by zero at x = +-1).
double arcSin(double x);
double arcCos(double x);

namespace triangle {

// The boxes of the right triangle, in the order of its text boxes.
namespace right {
enum Box : int { c, v, h, T, R }; // hypotenuse, vertical leg, horizontal leg, top, lower right
}
// The boxes of a general triangle: a side and the angle opposite it share a letter.
namespace general {
enum Box : int { A, B, C, b, a, c };
}

// The values a step's formula sees: a box that an earlier step of the same case wrote counts
// at its displayed value or at its full value (as that step says); every other box is a known
// value, read from its text by parseValue.
class Values {
public:
    explicit Values(const QStringList& texts);
    double operator[](int box) const;
    void written(int box, double full, double shown, bool useShown);

private:
    const QStringList& texts_;
    std::array<bool, 6> written_{};
    std::array<double, 6> value_{};
};

using Formula = double (*)(const Values&);

enum class Format {
    Grouped2, // formatGrouped(value, 2)
    Shortest, // formatShortest(value)
};

struct Step {
    int box;
    Formula formula;
    Format format = Format::Grouped2;
    bool reuseShown = true; // later steps see the displayed value (else the full value)
    // An angle found by the law of sines: the principal angle, or with the box's obtuse flag
    // the obtuse one where it leaves room for a third angle.
    bool ambiguous = false;
};

struct Case {
    std::array<int, 3> empty; // the boxes it fills, each tested exactly empty
    std::vector<int> known;   // the boxes whose values it reads
    std::array<Step, 3> steps;
    bool computeFirst = false; // every value is worked out before the first box is written
};

struct Table {
    int boxes;
    std::vector<int> angles; // the angle boxes
    // The known angles of a case must sum below this, or there is no such triangle and the
    // case writes nothing.
    double angleLimit;
    std::vector<Case> cases;
};

// The right triangle: five boxes, ten cases.
const Table& rightTable();
// The acute and obtuse triangles: six boxes, nineteen cases.
const Table& generalTable();

// The obtuse flags of the general triangle's angles A, B and C.
using ObtuseFlags = std::array<bool, 3>;

// Runs every case of the table over the texts, in order. Raises the CalcError of a failing
// step, with the boxes written before it kept in texts.
void solve(const Table& table, QStringList& texts, ObtuseFlags obtuse = {});

} // namespace triangle
} // namespace calc
