#include "cogo/boundary_crossing.h"

#include <algorithm>
#include <cmath>

namespace {

using Real = long double;

Real wide(double x) { return static_cast<Real>(x); }

// The side of the line p -> q on which r lies: +1 left, -1 right, 0 on it
// (closer to the line than 1e-9 of the farther of its distances from p and q;
// the same for q -> p, so that the direction of travel does not matter).
int sideOf(const PlanePoint& p, const PlanePoint& q, const PlanePoint& r)
{
    const Real ux = wide(q.X) - wide(p.X), uy = wide(q.Y) - wide(p.Y);
    const Real vx = wide(r.X) - wide(p.X), vy = wide(r.Y) - wide(p.Y);
    const Real cross = ux * vy - uy * vx;
    const Real farther = std::max(std::hypot(vx, vy), std::hypot(wide(r.X) - wide(q.X), wide(r.Y) - wide(q.Y)));
    if (std::fabs(cross) <= 1e-9L * std::hypot(ux, uy) * farther)
        return 0;
    return cross > 0 ? 1 : -1;
}

bool cross(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c, const PlanePoint& d)
{
    return sideOf(a, b, c) * sideOf(a, b, d) < 0 && sideOf(c, d, a) * sideOf(c, d, b) < 0;
}

} // namespace

bool boundaryCrosses(const std::vector<PlanePoint>& points)
{
    const std::size_t n = points.size();
    // Sides that share a corner meet there only, so every pair may be tested.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (cross(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n]))
                return true;
    return false;
}
