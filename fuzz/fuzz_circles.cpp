// The circle geometry of the circle screens (circle_geometry.h) on any finite
// inputs. Each operation either raises overflow or gives finite points; no
// meeting leaves every output 0. The points are checked again in long double
// from the inputs: they lie on their circles and lines, tangents touch, the
// points are numbered and ordered as the operations promise, and figures
// clearly apart, crossing or touching are found so. Checks are within a few
// tangency tolerances (1e-12 of the size of the figure); between the margins
// of a decision either answer is right.

#include "cogo/circle_geometry.h"
#include "core/runtime_error.h"
#include "core/unit_direction.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_plane_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

using Values = std::array<double, 7>;
using Real = long double;

Real wide(double x) { return static_cast<Real>(x); }

struct Vec {
    Real X, Y;
};

Vec operator-(PlanePoint a, PlanePoint b) { return {wide(a.X) - wide(b.X), wide(a.Y) - wide(b.Y)}; }
Real dot(Vec a, Vec b) { return a.X * b.X + a.Y * b.Y; }
// Positive when b lies anticlockwise of a (towards the direction angle - 90).
Real anticlockwiseOf(Vec a, Vec b) { return b.X * a.Y - b.Y * a.X; }
Real length(Vec v) { return std::hypot(v.X, v.Y); }

// The size of the figure, and the margin of the checks: a few tangency
// tolerances of it.
struct Figure {
    Real tolerance = 0;
    Real margin = 0;
    // The figure of the first count values.
    Figure(const Values& v, int count)
    {
        double size = 0;
        for (int i = 0; i < count; ++i)
            size = std::max(size, std::fabs(v[static_cast<std::size_t>(i)]));
        tolerance = wide(tangencyTolerance({size}));
        margin = 4 * tolerance + 1e-300L;
    }
};

void expectOnCircle(int op, PlanePoint p, PlanePoint centre, double R, const Figure& f, const char* which)
{
    const Real off = std::fabs(length(p - centre) - std::fabs(wide(R)));
    FUZZ_CHECK(off <= f.margin, "op %d: %s (%.17g, %.17g) off its circle by %Lg", op, which, p.X, p.Y, off);
}

void circleAndLine(int op, const Values& v)
{
    PlanePoint P1, P2;
    bool meet = false;
    const PlanePoint c{v[0], v[1]}, a{v[3], v[4]};
    Vec d{};
    if (op == 0) {
        circleLineByPoints(v[0], v[1], v[2], v[3], v[4], v[5], v[6], P1, P2, meet);
        d = PlanePoint{v[5], v[6]} - a;
    } else {
        circleLineByDirection(v[0], v[1], v[2], v[3], v[4], v[5], P1, P2, meet);
        double dX = 0, dY = 0;
        unitDirection(v[5], dX, dY);
        d = {wide(dX), wide(dY)};
    }
    const Figure f(v, op == 0 ? 7 : 5);
    const bool line = std::fabs(d.X) + std::fabs(d.Y) >= 1e-13L;
    // The distance of the line from the centre.
    const Real away = line ? std::fabs(anticlockwiseOf(d, c - a)) / length(d) : 0;
    const Real R = std::fabs(wide(v[2]));
    if (!meet) {
        FUZZ_CHECK(P1.X == 0 && P1.Y == 0 && P2.X == 0 && P2.Y == 0, "op %d: no meeting, yet points", op);
        FUZZ_CHECK(!line || away >= R - f.margin, "op %d: a line %Lg from the centre misses the circle of %Lg", op,
                   away, R);
        return;
    }
    FUZZ_CHECK(line && away <= R + f.margin, "op %d: a line %Lg from the centre cuts the circle of %Lg", op, away, R);
    for (const PlanePoint& p : {P1, P2}) {
        expectOnCircle(op, p, c, v[2], f, "a point");
        const Real offLine = std::fabs(anticlockwiseOf(d, p - a)) / length(d);
        FUZZ_CHECK(offLine <= f.margin, "op %d: (%.17g, %.17g) off the line by %Lg", op, p.X, p.Y, offLine);
    }
    // P1 the larger X, or along a line of constant X the smaller Y.
    const bool constantX = std::fabs(d.X) < 1e-10L;
    FUZZ_CHECK(constantX ? P1.Y <= P2.Y : wide(P1.X) >= wide(P2.X) - f.margin, "op %d: P1 (%.17g, %.17g) before P2 (%.17g, %.17g)",
               op, P1.X, P1.Y, P2.X, P2.Y);
}

void tangents(int op, const Values& v)
{
    PlanePoint P1, P2;
    double T1 = 0, T2 = 0, S = 0;
    bool meet = false;
    tangentsFromPoint(v[0], v[1], v[2], v[3], v[4], P1, P2, T1, T2, S, meet);
    const Figure f(v, 5);
    const PlanePoint c{v[0], v[1]}, p{v[3], v[4]};
    const Real D = length(c - p);
    const Real R = std::fabs(wide(v[2]));
    if (!meet) {
        FUZZ_CHECK(P1.X == 0 && P1.Y == 0 && P2.X == 0 && P2.Y == 0 && T1 == 0 && T2 == 0 && S == 0,
                   "op %d: no tangents, yet results", op);
        FUZZ_CHECK(D <= R + f.margin, "op %d: a point %Lg from the centre has no tangents to a circle of %Lg", op, D,
                   R);
        return;
    }
    FUZZ_CHECK(D > R, "op %d: tangents from a point %Lg from the centre of a circle of %Lg", op, D, R);
    FUZZ_CHECK(T1 >= 0 && T1 < 360 && T2 >= 0 && T2 < 360, "op %d: directions %.17g, %.17g", op, T1, T2);
    int side = 1;
    for (const auto& [P, T] : {std::pair{P1, T1}, std::pair{P2, T2}}) {
        expectOnCircle(op, P, c, v[2], f, "a point of contact");
        const Vec toContact = P - p;
        // The line from the point at direction T passes the centre at R and
        // reaches the point of contact after S.
        double dX = 0, dY = 0;
        unitDirection(T, dX, dY);
        const Vec t{wide(dX), wide(dY)};
        const Real passes = std::fabs(anticlockwiseOf(t, c - p));
        FUZZ_CHECK(std::fabs(passes - R) <= f.margin, "op %d: direction %.17g passes the centre at %Lg", op, T, passes);
        const Real alongT = length(Vec{toContact.X - wide(S) * t.X, toContact.Y - wide(S) * t.Y});
        FUZZ_CHECK(alongT <= f.margin, "op %d: direction %.17g and S %.17g miss their point by %Lg", op, T, S, alongT);
        // P1 anticlockwise of the direction towards the centre, P2 clockwise.
        FUZZ_CHECK(side * anticlockwiseOf(c - p, toContact) >= -f.margin * D, "op %d: point %d on the wrong side", op,
                   side == 1 ? 1 : 2);
        side = -side;
    }
}

void twoCircles(int op, const Values& v)
{
    PlanePoint P1, P2;
    bool meet = false;
    circleCircle(v[0], v[1], v[2], v[3], v[4], v[5], P1, P2, meet);
    const Figure f(v, 6);
    const PlanePoint m1{v[0], v[1]}, m2{v[3], v[4]};
    const Real D = length(m2 - m1);
    const Real R1 = std::fabs(wide(v[2])), R2 = std::fabs(wide(v[5]));
    const bool crossing = D > f.margin && D > std::fabs(R1 - R2) + f.margin && D < R1 + R2 - f.margin;
    const bool apart = D < f.tolerance / 2 || D > R1 + R2 + f.margin || D < std::fabs(R1 - R2) - f.margin;
    if (!meet) {
        FUZZ_CHECK(P1.X == 0 && P1.Y == 0 && P2.X == 0 && P2.Y == 0, "op %d: no meeting, yet points", op);
        FUZZ_CHECK(!crossing, "op %d: circles of %Lg and %Lg, %Lg apart, do not meet", op, R1, R2, D);
        return;
    }
    FUZZ_CHECK(!apart, "op %d: circles of %Lg and %Lg, %Lg apart, meet", op, R1, R2, D);
    for (const PlanePoint& p : {P1, P2}) {
        expectOnCircle(op, p, m1, v[2], f, "a point on circle 1");
        expectOnCircle(op, p, m2, v[5], f, "a point on circle 2");
    }
    // P1 anticlockwise of the line of centres, P2 clockwise.
    FUZZ_CHECK(anticlockwiseOf(m2 - m1, P1 - m1) >= -f.margin * D && anticlockwiseOf(m2 - m1, P2 - m1) <= f.margin * D,
               "op %d: P1 (%.17g, %.17g) and P2 (%.17g, %.17g) on the wrong sides", op, P1.X, P1.Y, P2.X, P2.Y);
}

void commonTangentPoints(int op, const Values& v)
{
    std::array<PlanePoint, 8> points;
    int16_t n = -1;
    commonTangents(v[0], v[1], v[2], v[3], v[4], v[5], points, n);
    const Figure f(v, 6);
    const PlanePoint m1{v[0], v[1]}, m2{v[3], v[4]};
    const Real D = length(m2 - m1);
    const Real R1 = std::fabs(wide(v[2])), R2 = std::fabs(wide(v[5]));
    FUZZ_CHECK(n == 0 || n == 4 || n == 8, "op %d: %d points", op, n);
    for (std::size_t k = static_cast<std::size_t>(n); k < points.size(); ++k)
        FUZZ_CHECK(points[k].X == 0 && points[k].Y == 0, "op %d: point %zu beyond %d", op, k + 1, n);
    // The count from the distance of the centres, clear of the margins.
    if (D < std::fabs(R1 - R2) - f.margin)
        FUZZ_CHECK(n == 0, "op %d: one circle inside the other, %d points", op, n);
    if (D > std::fabs(R1 - R2) + f.margin && D < R1 + R2 - f.margin)
        FUZZ_CHECK(n == 4, "op %d: crossing circles, %d points", op, n);
    if (D > R1 + R2 + f.margin)
        FUZZ_CHECK(n == 8, "op %d: circles apart, %d points", op, n);
    // Each tangent: its points on their circles, the radii to them parallel
    // (the same way for the outer tangents, opposite for the crossing ones)
    // and square to the tangent; the first of each on the anticlockwise side.
    const struct {
        std::size_t a, b;
        Real way;
    } tangentsOf[] = {{0, 2, 1}, {1, 3, 1}, {4, 7, -1}, {5, 6, -1}};
    for (const auto& t : tangentsOf) {
        if (t.b >= static_cast<std::size_t>(n))
            break;
        const PlanePoint a = points[t.a], b = points[t.b];
        expectOnCircle(op, a, m1, v[2], f, "a point on circle 1");
        expectOnCircle(op, b, m2, v[5], f, "a point on circle 2");
        const Vec ra = a - m1, rb = b - m2;
        const Real parallel = length(Vec{ra.X * R2 - t.way * rb.X * R1, ra.Y * R2 - t.way * rb.Y * R1});
        FUZZ_CHECK(parallel <= f.margin * (R1 + R2), "op %d: radii to points %zu and %zu not parallel (%Lg)", op,
                   t.a + 1, t.b + 1, parallel);
        const Real square = std::fabs(dot(b - a, ra));
        FUZZ_CHECK(square <= f.margin * (length(b - a) + R1 + R2), "op %d: tangent %zu-%zu not square (%Lg)", op,
                   t.a + 1, t.b + 1, square);
        const Real side = anticlockwiseOf(m2 - m1, ra) * (t.a % 2 == 0 ? 1 : -1);
        FUZZ_CHECK(side >= -f.margin * D, "op %d: point %zu on the wrong side", op, t.a + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int op = data[0] % 5;
    Values v{};
    // Only the direction of circleLineByDirection is an angle.
    if (!fuzz::planeValues(data[1] % 2 == 0, data + 2, size - 2, [op](std::size_t i) { return op == 1 && i == 5; }, v))
        return 0;
    fuzz::withinTimeLimit([&] {
        try {
            switch (op) {
            case 0:
            case 1:
                circleAndLine(op, v);
                break;
            case 2:
                tangents(op, v);
                break;
            case 3:
                twoCircles(op, v);
                break;
            default:
                commonTangentPoints(op, v);
                break;
            }
        } catch (const RuntimeError& e) {
            FUZZ_CHECK(e.number() == RuntimeError::Overflow, "op %d: run-time error %d", op, e.number());
        }
    });
    return 0;
}
