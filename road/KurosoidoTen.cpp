/*
 * Places a point on a clothoid from its local coordinates, which bas_RD_Curve gives relative to
 * the KA, and turns them into plane coordinates from the KA's position and tangent.
 */
#include "road/KurosoidoTen.h"

#include "core/checked_math.h"
#include "core/sub_Deg_Rad.h"
#include "core/sub_Rad_Deg.h"
#include "road/bas_RD_Curve.h"
#include "road/direction_within_turn.h"

#include <cmath>

void KurosoidoTen(double A, int s, double X0, double Y0, double T, double dL, Chord chord, double& X, double& Y,
                  double& Tp)
{
    double x = 0.0, y = 0.0, tau = 0.0, S0 = 0.0;
    // S0 is used as the straight distance from the KA to the point.
    bas_RD_Curve(A, dL, x, y, tau, S0);
    if (chord == Chord::Signed)
        S0 = checked::sgn(dL) * S0;
    // The polar angle of the point seen from the KA, towards the turning side.
    const double sigma = std::fabs(x) > 1e-10 ? s * std::atan(y / x) : 0.0;
    const double phi = sub_Deg_Rad(T) + sigma;
    X = checked::finite(X0 + S0 * std::cos(phi));
    Y = checked::finite(Y0 + S0 * std::sin(phi));
    Tp = directionWithinTurn(checked::finite(T + s * sub_Rad_Deg(tau)));
}
