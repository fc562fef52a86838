#include "cogo/triangle_solution.h"

#include "core/checked_math.h"
#include "core/runtime_error.h"
#include "core/sub_ArcCos.h"
#include "core/sub_Deg_Rad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

// Sides flat to this share of the perimeter are rounding, not a triangle:
// typed 0.3, 0.1 and 0.2 miss by 5.5e-17.
constexpr double kFlatShare = 1e-12;
// Angles this close to 0 or 180 degrees (a few millionths of a second, far
// below what is typed in d.mmss) are those angles: B + C = 180 typed in d.mmss
// leaves A a hair off 0, and the sines of such angles have no digits left.
constexpr double kNoAngle = 1e-9;

double arcCos(double c)
{
    double degrees = 0.0, radians = 0.0;
    sub_ArcCos(c, degrees, radians);
    return degrees;
}

// The angle opposite side a from the sides a, b, c by the law of cosines.
double opposite(double a, double b, double c) { return arcCos(checked::div(b * b + c * c - a * a, 2.0 * b * c)); }

bool isAngleOfATriangle(double degrees) { return degrees > kNoAngle && degrees < 180.0 - kNoAngle; }

void anglesFromSides(TriangleParts& t)
{
    t.A = opposite(t.a, t.b, t.c);
    t.B = opposite(t.b, t.c, t.a);
    t.C = opposite(t.c, t.a, t.b);
}

// Heron's formula with the sides sorted, x >= y >= z, and the factors grouped
// as Kahan gives them, so that rounding cannot make the product of a triangle
// negative by more than its last bits; the sides are known to form a triangle,
// and such a product is that of a flat one.
double heronArea(double a, double b, double c)
{
    std::array<double, 3> s{a, b, c};
    std::sort(s.begin(), s.end(), std::greater<>());
    const auto [x, y, z] = s;
    const double product = checked::finite((x + (y + z)) * (z - (x - y)) * (z + (x - y)) * (x + (y - z)));
    return std::sqrt(std::max(product, 0.0)) / 4.0;
}

bool threeSides(double a, double b, double c, TriangleParts& t)
{
    t.a = a;
    t.b = b;
    t.c = c;
    if (t.a == 0.0 || t.b == 0.0 || t.c == 0.0)
        throw RuntimeError(RuntimeError::DivisionByZero);
    if (t.a < 0.0 || t.b < 0.0 || t.c < 0.0)
        return false;
    const double longest = std::max({t.a, t.b, t.c});
    const double perimeter = checked::finite(t.a + t.b + t.c);
    const double excess = longest - (perimeter - longest);
    if (excess > kFlatShare * perimeter)
        return false;
    // Flat: the longest side's angle is straight, the others are none. A side
    // shorter than the tolerance itself makes no flat triangle but a needle,
    // whose angles the sides still give.
    const double shortest = std::min({t.a, t.b, t.c});
    if (excess >= -kFlatShare * perimeter && shortest > kFlatShare * perimeter) {
        t.A = t.a == longest ? 180.0 : 0.0;
        t.B = t.A == 0.0 && t.b == longest ? 180.0 : 0.0;
        t.C = t.A == 0.0 && t.B == 0.0 ? 180.0 : 0.0;
        t.area = 0.0;
        return true;
    }
    anglesFromSides(t);
    t.area = heronArea(t.a, t.b, t.c);
    return true;
}

bool twoSidesAndAngle(double a, double B, double c, TriangleParts& t)
{
    t.a = a;
    t.B = B;
    t.c = c;
    if (t.a == 0.0 || t.c == 0.0)
        throw RuntimeError(RuntimeError::DivisionByZero);
    if (t.a < 0.0 || t.c < 0.0 || !isAngleOfATriangle(t.B))
        return false;
    const double radiansB = sub_Deg_Rad(B);
    const double x = t.a - t.c * std::cos(radiansB);
    const double y = t.c * std::sin(radiansB);
    t.b = checked::sqrt(x * x + y * y);
    t.A = opposite(t.a, t.b, t.c);
    t.C = opposite(t.c, t.a, t.b);
    t.area = heronArea(t.a, t.b, t.c);
    return true;
}

bool sideAndTwoAngles(double a, double B, double C, TriangleParts& t)
{
    t.a = a;
    t.B = B;
    t.C = C;
    if (t.a == 0.0)
        throw RuntimeError(RuntimeError::DivisionByZero);
    if (t.a < 0.0 || !isAngleOfATriangle(t.B) || !isAngleOfATriangle(t.C))
        return false;
    t.A = 180.0 - t.B - t.C;
    if (t.A < -kNoAngle)
        return false;
    const double sinA = std::fabs(t.A) <= kNoAngle ? 0.0 : std::sin(sub_Deg_Rad(t.A));
    t.b = checked::div(t.a * std::sin(sub_Deg_Rad(t.B)), sinA);
    t.c = checked::div(t.a * std::sin(sub_Deg_Rad(t.C)), sinA);
    t.area = heronArea(t.a, t.b, t.c);
    return true;
}

} // namespace

bool solveTriangle(int16_t kind, double v1, double v2, double v3, TriangleParts& parts)
{
    TriangleParts t;
    bool exists = false;
    if (kind == 1)
        exists = threeSides(v1, v2, v3, t);
    else if (kind == 2)
        exists = twoSidesAndAngle(v1, v2, v3, t);
    else if (kind == 3)
        exists = sideAndTwoAngles(v1, v2, v3, t);
    if (exists)
        parts = t;
    return exists;
}
