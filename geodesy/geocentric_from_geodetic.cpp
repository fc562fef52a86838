/*
 * Converts latitude, longitude and height to geocentric X, Y and Z, taking the radius N and e2
 * from sub_Bessel at latitude B.
 */
#include "geodesy/geocentric_from_geodetic.h"

#include "core/checked_math.h"
#include "core/constants.h"
#include "geodesy/sub_Bessel.h"

#include <cmath>

void geocentricFromGeodetic(double B, double L, double H, double& X, double& Y, double& Z)
{
    double N = 0, M = 0, R = 0, a = 0, e2 = 0, ep2 = 0;
    sub_Bessel(B, N, M, R, a, e2, ep2);
    const double phi = B / constants::kDegPerRad;
    const double lambda = L / constants::kDegPerRad;
    X = checked::finite((N + H) * std::cos(phi) * std::cos(lambda));
    Y = checked::finite((N + H) * std::cos(phi) * std::sin(lambda));
    // Only Z scales N by 1 - e2; X and Y both use the full N + H.
    Z = checked::finite(((1.0 - e2) * N + H) * std::sin(phi));
}
