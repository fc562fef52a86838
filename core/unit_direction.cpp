/*
 * Turns a direction angle into a unit vector, treating the two Y-axis directions as special cases.
 */
#include "core/unit_direction.h"

#include "core/sub_Deg_Rad.h"

#include <cmath>

void unitDirection(double T, double& dX, double& dY)
{
    // Only 90 and 270 themselves match here; -90 or 450 still go through cos and sin.
    if (std::fabs(T - 90.0) < 1e-13 || std::fabs(T - 270.0) < 1e-13) {
        dX = 0.0;
        dY = T < 180.0 ? 1.0 : -1.0;
        return;
    }
    const double a = sub_Deg_Rad(T);
    dX = std::cos(a);
    dY = std::sin(a);
}
