/*
 * Moves along a straight in direction T; the direction does not change, so Tp is T itself.
 */
#include "road/TyokusenTen.h"

#include "core/checked_math.h"
#include "core/sub_Deg_Rad.h"

#include <cmath>

void TyokusenTen(double X0, double Y0, double T, double dL, double& X, double& Y, double& Tp)
{
    const double theta = sub_Deg_Rad(T);
    X = checked::finite(X0 + dL * std::cos(theta));
    Y = checked::finite(Y0 + dL * std::sin(theta));
    Tp = T;
}
