// The triangle solution of the three kinds. Expected values: the worked cases
// of the 3-4-5 and equilateral triangles, and a triangle set out by its
// corners' coordinates, whose parts come from the coordinates (distances and
// atan2 of the corner directions), not from the laws of cosines and sines.

#include "cogo/triangle_solution.h"
#include "core/runtime_error.h"
#include "core/sub_Hr.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

TriangleParts solved(int16_t kind, double v1, double v2, double v3)
{
    TriangleParts t;
    EXPECT_TRUE(solveTriangle(kind, v1, v2, v3, t)) << kind << ": " << v1 << ", " << v2 << ", " << v3;
    return t;
}

void expectParts(const TriangleParts& t, const TriangleParts& expected, const char* name)
{
    EXPECT_NEAR(t.A, expected.A, 1e-9) << name;
    EXPECT_NEAR(t.B, expected.B, 1e-9) << name;
    EXPECT_NEAR(t.C, expected.C, 1e-9) << name;
    EXPECT_NEAR(t.a, expected.a, 1e-9) << name;
    EXPECT_NEAR(t.b, expected.b, 1e-9) << name;
    EXPECT_NEAR(t.c, expected.c, 1e-9) << name;
    EXPECT_NEAR(t.area, expected.area, 1e-9) << name;
}

TEST(solveTriangle, WorkedCasesOfEachKind)
{
    const double A345 = std::atan2(3.0, 4.0) * kDegrees; // 36°52′11.632″
    const TriangleParts rightAngled{A345, 90 - A345, 90, 3, 4, 5, 6};
    expectParts(solved(1, 3, 4, 5), rightAngled, "three sides 3, 4, 5");
    expectParts(solved(2, 3, 90, 4), {A345, 90, 90 - A345, 3, 5, 4, 6}, "two sides 3, 4 and 90 between");
    expectParts(solved(3, 10, 60, 60), {60, 60, 60, 10, 10, 10, 25 * std::sqrt(3.0)}, "side 10 and 60, 60");
    // Two long sides within the flat tolerance of the third's length, yet a
    // needle, not a flat triangle: half the base times the height.
    expectParts(solved(1, 1e6, 1e6, 1e-6), {90, 90, 0, 1e6, 1e6, 1e-6, 0.5}, "a needle of 1000 km sides");
}

// A triangle set out by coordinates: C at the origin, B on the X axis at a,
// A at b in the direction gamma. Every kind solved from its own three parts
// gives the other parts of the same triangle.
TEST(solveTriangle, EveryKindAgreesWithTheTriangleSetOut)
{
    struct Corner {
        double x, y;
    };
    // The interior angle at p between the directions to q and r.
    const auto angle = [](Corner p, Corner q, Corner r) {
        const double ux = q.x - p.x, uy = q.y - p.y, vx = r.x - p.x, vy = r.y - p.y;
        return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * kDegrees;
    };
    const double a = 123.456, b = 78.9, gamma = 41.25 / kDegrees;
    const Corner C{0, 0}, B{a, 0}, A{b * std::cos(gamma), b * std::sin(gamma)};
    const double c = std::hypot(A.x - B.x, A.y - B.y);
    const TriangleParts t{angle(A, B, C), angle(B, C, A), angle(C, A, B), a, b, c, a * A.y / 2};
    expectParts(solved(1, a, b, c), t, "three sides");
    expectParts(solved(2, a, t.B, c), t, "two sides and the angle between");
    expectParts(solved(3, a, t.B, t.C), t, "a side and its end angles");
}

// Flat triangles came out at random as the message, as 179°59′59.993″, as
// error 5 (the square root of a negative area) or as 180°/0°/0°.
TEST(solveTriangle, FlatSidesGiveAStraightAngleAndNoArea)
{
    struct Case {
        const char* name;
        double a, b, c;
        TriangleParts expected;
    } const cases[] = {
        {"2 = 1 + 1", 2, 1, 1, {180, 0, 0, 2, 1, 1, 0}},
        {"0.3 = 0.1 + 0.2 in binary fractions", 0.3, 0.1, 0.2, {180, 0, 0, 0.3, 0.1, 0.2, 0}},
        {"the longest side third", 1234.567, 234.444, 1469.011, {0, 0, 180, 1234.567, 234.444, 1469.011, 0}},
        {"the longest side second", 0.001, 1000.001, 1000, {0, 180, 0, 0.001, 1000.001, 1000, 0}},
    };
    for (const auto& c : cases)
        expectParts(solved(1, c.a, c.b, c.c), c.expected, c.name);
}

// Kinds 2 and 3 had no existence check: negative lengths came out, or angles
// summing to 253°. Kind 1 took negative sides.
TEST(solveTriangle, NoTriangle)
{
    struct Case {
        const char* name;
        int16_t kind;
        double v1, v2, v3;
    } const cases[] = {
        {"1 + 1 short of 3", 1, 1, 1, 3},
        {"short of flat by a micrometre", 1, 2, 1, 0.999999},
        {"a negative side", 1, -3, 4, 5},
        {"kind 2, a negative side", 2, 3, 90, -4},
        {"kind 2, angle 0", 2, 3, 0, 4},
        {"kind 2, angle 180", 2, 3, 180, 4},
        {"kind 2, a negative angle", 2, 3, -30, 4},
        {"kind 3, a negative side", 3, -10, 60, 60},
        {"kind 3, B + C above 180", 3, 10, 100, 80.5},
        {"kind 3, an angle of 0", 3, 10, 0, 60},
        {"kind 3, an angle of 180", 3, 10, 60, 180},
        // A = 180 - B - C rounded to 180, whose sine came out negative: negative sides.
        {"kind 3, angles of a hair", 3, 3, 1e-15, 1e-15},
    };
    for (const auto& c : cases) {
        TriangleParts t{1, 1, 1, 1, 1, 1, 1};
        EXPECT_FALSE(solveTriangle(c.kind, c.v1, c.v2, c.v3, t)) << c.name;
        EXPECT_EQ(t.area, 1) << c.name; // untouched
    }
}

TEST(solveTriangle, ZeroSideOrNoAngleAtAIsADivisionByZero)
{
    struct Case {
        const char* name;
        int16_t kind;
        double v1, v2, v3;
    } const cases[] = {
        {"kind 1, c = 0 (an empty field)", 1, 3, 4, 0},
        {"kind 1, a zero side before the flat tolerance", 1, 0, 1, 1},
        {"kind 1, a zero side before the negative one", 1, -1, 0, 1},
        {"kind 2, a = 0", 2, 0, 90, 4},
        {"kind 2, c = 0", 2, 3, 90, 0},
        {"kind 3, a = 0", 3, 0, 60, 60},
        {"kind 3, B + C = 180", 3, 10, 90, 90},
        {"kind 3, B + C = 180 from d.mmss", 3, 10, dmmssToDegrees(60.3), dmmssToDegrees(119.3)},
    };
    for (const auto& c : cases) {
        TriangleParts t;
        try {
            solveTriangle(c.kind, c.v1, c.v2, c.v3, t);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), RuntimeError::DivisionByZero) << c.name;
        }
    }
}

} // namespace
