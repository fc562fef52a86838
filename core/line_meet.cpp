#include "core/line_meet.h"

#include "core/checked_math.h"

#include <cmath>
#include <initializer_list>

namespace {

// Below this |dX| + |dY| two points coincide, as for the plane inverse.
constexpr double kNoLength = 1e-13;
// Below this sine of the angle between them two lines are parallel.
constexpr double kParallelSine = 1e-11;

bool hasLength(double dX, double dY) { return std::fabs(dX) + std::fabs(dY) >= kNoLength; }

// The sine of the angle from direction 1 to direction 2, from the unit
// directions so that it does not depend on their lengths. A length beyond the
// double range raises overflow (an infinite length would make any two lines
// parallel).
double sineBetween(double dX1, double dY1, double dX2, double dY2)
{
    const double l1 = checked::finite(std::hypot(dX1, dY1));
    const double l2 = checked::finite(std::hypot(dX2, dY2));
    return (dX1 / l1) * (dY2 / l2) - (dY1 / l1) * (dX2 / l2);
}

} // namespace

void lineMeet(double X1, double Y1, double dX1, double dY1, double X2, double Y2, double dX2, double dY2,
              double& X, double& Y, bool& meet)
{
    X = 0.0;
    Y = 0.0;
    meet = false;
    for (const double d : {dX1, dY1, dX2, dY2})
        checked::finite(d);
    if (!hasLength(dX1, dY1) || !hasLength(dX2, dY2))
        return;
    if (!(std::fabs(sineBetween(dX1, dY1, dX2, dY2)) >= kParallelSine))
        return;
    // P1 + t d1 = P2 + s d2, crossed with d2: t (d1 x d2) = (P2 - P1) x d2.
    const double eX = checked::finite(X2 - X1);
    const double eY = checked::finite(Y2 - Y1);
    const double cross = checked::finite(dX1 * dY2 - dY1 * dX2);
    const double t = checked::div(checked::finite(eX * dY2 - eY * dX2), cross);
    const double x = checked::finite(X1 + t * dX1);
    const double y = checked::finite(Y1 + t * dY1);
    X = x;
    Y = y;
    meet = true;
}
