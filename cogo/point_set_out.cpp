/*
 * Sets out a point by direction and distance; both coordinates are checked and rounded before
 * either output is written.
 */
#include "cogo/point_set_out.h"

#include "core/checked_math.h"
#include "core/sub_Deg_Rad.h"
#include "core/sub_Marume.h"

#include <cmath>

void pointSetOut(double X0, double Y0, double T, double S, double& X, double& Y)
{
    const double a = sub_Deg_Rad(T);
    double x = checked::finite(X0 + S * std::cos(a));
    double y = checked::finite(Y0 + S * std::sin(a));
    sub_Marume(x, 3, x);
    sub_Marume(y, 3, y);
    X = x;
    Y = y;
}
