/*
 * Computes the unsigned shoelace area of the closed boundary, so either order of travel gives the
 * same value.
 */
#include "cogo/coordinate_area.h"

#include "core/checked_math.h"

#include <cmath>

double coordinateArea(const std::vector<PlanePoint>& points)
{
    const std::size_t n = points.size();
    if (n < 3)
        return 0.0;
    // Taking coordinates relative to the first point keeps the products small, so fewer digits are
    // lost.
    const PlanePoint origin = points.front();
    const auto x = [&](std::size_t i) { return points[i % n].X - origin.X; };
    const auto y = [&](std::size_t i) { return points[i % n].Y - origin.Y; };
    double twice = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        twice += x(i) * (y(i + n - 1) - y(i + 1));
    return checked::finite(std::fabs(twice / 2.0));
}
