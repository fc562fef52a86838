// The line intersections of the core (sub_Kouten_2, sub_Kouten_4) and of the
// line-intersection screens (sub_3Ten_1Hou, sub_3Ten_Tyoku, sub_3Ten_Hei; the
// kinds 1 and 5 are sub_Kouten_2 and sub_Kouten_4 themselves) on any finite
// inputs. Each either raises the program's RuntimeError or gives a finite point;
// no meeting gives (0, 0); a meeting lies on both lines, within 1e-12 of the
// size of the figure, worked out again in long double from the inputs; lines
// that clearly cross meet, lines clearly parallel or missing do not.

#include "cogo/sub_3Ten_1Hou.h"
#include "cogo/sub_3Ten_Hei.h"
#include "cogo/sub_3Ten_Tyoku.h"
#include "core/runtime_error.h"
#include "core/sub_Deg_Rad.h"
#include "core/sub_Gyaku.h"
#include "core/sub_Kouten_2.h"
#include "core/sub_Kouten_4.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_plane_values.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

using Values = std::array<double, 8>;
using Real = long double;

// A double in the precision of the check.
Real wide(double x) { return static_cast<Real>(x); }

// A line through (x, y) along (dx, dy), for the check; span is |dX| + |dY| of
// the two points that define it (1 for a direction angle), below 1e-13 no line.
struct Line {
    Real x, y, dx, dy, span;
};

Line byPoints(double x1, double y1, double x2, double y2)
{
    const Real dx = wide(x2) - wide(x1);
    const Real dy = wide(y2) - wide(y1);
    return {wide(x1), wide(y1), dx, dy, std::fabs(dx) + std::fabs(dy)};
}

// The direction the operation takes from an angle: the same double radians.
Line byDirection(double x, double y, double T)
{
    const Real a = wide(sub_Deg_Rad(T));
    return {wide(x), wide(y), std::cos(a), std::sin(a), 1.0L};
}

// The line from point 1 towards point 2 as the operations take it: through
// point 1 at the direction angle of sub_Gyaku, which snaps a difference below
// 1e-13 to an axis.
Line byGyaku(double x1, double y1, double x2, double y2)
{
    double T = 0.0, S = 0.0;
    sub_Gyaku(x2 - x1, y2 - y1, T, S);
    Line line = byDirection(x1, y1, T);
    line.span = byPoints(x1, y1, x2, y2).span;
    return line;
}

// Line l moved by W to the right of its direction (+90 degrees: (-dy, dx)).
Line movedRight(Line l, double W)
{
    const Real length = std::hypot(l.dx, l.dy);
    return {l.x - wide(W) * l.dy / length, l.y + wide(W) * l.dx / length, l.dx, l.dy, l.span};
}

Real distance(const Line& l, Real X, Real Y)
{
    return std::fabs((X - l.x) * l.dy - (Y - l.y) * l.dx) / std::hypot(l.dx, l.dy);
}

Real sine(const Line& a, const Line& b)
{
    return (a.dx * b.dy - a.dy * b.dx) / (std::hypot(a.dx, a.dy) * std::hypot(b.dx, b.dy));
}

// The operation of byte 0 on the values, and the two lines it meets.
bool run(int op, const Values& v, double& X, double& Y, bool& meet, Line& first, Line& second)
{
    switch (op) {
    case 0:
        sub_Kouten_2(v[0], v[1], v[2], v[3], v[4], v[5], X, Y, meet);
        first = byDirection(v[0], v[1], v[2]);
        second = byDirection(v[3], v[4], v[5]);
        return true;
    case 1:
        sub_Kouten_4(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], X, Y, meet);
        first = byPoints(v[0], v[1], v[2], v[3]);
        second = byPoints(v[4], v[5], v[6], v[7]);
        return true;
    case 2:
        sub_3Ten_1Hou(v[0], v[1], v[2], v[3], v[4], v[5], v[6], X, Y, meet);
        first = byGyaku(v[2], v[3], v[0], v[1]);
        second = byDirection(v[4], v[5], v[6]);
        return true;
    case 3:
        sub_3Ten_Tyoku(v[0], v[1], v[2], v[3], v[4], v[5], X, Y, meet);
        first = byGyaku(v[2], v[3], v[0], v[1]);
        second = {wide(v[4]), wide(v[5]), -first.dy, first.dx, first.span};
        return true;
    case 4:
        sub_3Ten_Hei(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], X, Y, meet);
        first = byGyaku(v[0], v[1], v[3], v[4]);
        second = byGyaku(v[3], v[4], v[5], v[6]);
        first = movedRight(first, v[2]);
        second.x = wide(v[5]);
        second.y = wide(v[6]);
        second = movedRight(second, v[7]);
        return true;
    default:
        return false;
    }
}

// Which values an operation takes as angles (degrees).
bool isAngle(int op, std::size_t i) { return (op == 0 && (i == 2 || i == 5)) || (op == 2 && i == 6); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int op = data[0] % 5;
    Values v{};
    if (!fuzz::planeValues(data[1] % 2 == 0, data + 2, size - 2, [op](std::size_t i) { return isAngle(op, i); }, v))
        return 0;

    double X = 0.0, Y = 0.0;
    bool meet = false;
    Line first{}, second{};
    try {
        run(op, v, X, Y, meet, first, second);
    } catch (const RuntimeError&) {
        return 0;
    }
    FUZZ_CHECK(std::isfinite(X) && std::isfinite(Y), "op %d: (%.17g, %.17g)", op, X, Y);
    if (!meet) {
        FUZZ_CHECK(X == 0.0 && Y == 0.0, "op %d: no meeting at (%.17g, %.17g)", op, X, Y);
    } else {
        Real figure = std::fabs(wide(X)) + std::fabs(wide(Y));
        for (const double value : v)
            figure += std::fabs(wide(value));
        const Real tolerance = 1e-12L * figure + 1e-300L;
        const Real d1 = distance(first, wide(X), wide(Y));
        const Real d2 = distance(second, wide(X), wide(Y));
        FUZZ_CHECK(d1 <= tolerance && d2 <= tolerance, "op %d: (%.17g, %.17g) off the lines by %Lg and %Lg", op, X,
                   Y, d1, d2);
    }
    // Lines of a clear length that clearly cross must meet; parallel or missing
    // lines must not. Between the margins either is right.
    const bool lines = first.span > 1.1e-13L && second.span > 1.1e-13L;
    const bool noLine = first.span < 0.9e-13L || second.span < 0.9e-13L;
    if (lines && std::fabs(sine(first, second)) > 1e-10L)
        FUZZ_CHECK(meet, "op %d: crossing lines (sine %Lg) do not meet", op, sine(first, second));
    if (noLine || (lines && std::fabs(sine(first, second)) < 1e-12L))
        FUZZ_CHECK(!meet, "op %d: parallel or missing lines meet at (%.17g, %.17g)", op, X, Y);
    return 0;
}
