/*
 * Takes the plane distance and direction T from sub_Gyaku, corrects both ends' directions by
 * sub_ST_Hosei, and divides by its scale k for the ellipsoid distance.
 */
#include "geodesy/plane_distance.h"

#include "core/checked_math.h"
#include "core/direction_angle.h"
#include "core/sub_Gyaku.h"
#include "geodesy/sub_ST_Hosei.h"

void planeDistance(int16_t zone, double X1, double Y1, double X2, double Y2, double& S, double& t12,
                   double& t21, double& ellipsoidS)
{
    double T = 0.0;
    sub_Gyaku(X2 - X1, Y2 - Y1, T, S);
    double delta12 = 0.0, delta21 = 0.0, k = 0.0;
    sub_ST_Hosei(zone, X1, Y1, X2, Y2, delta12, delta21, k);
    t12 = directionAngle(T - delta12);
    // Point 2 looks back along T + 180 before its own correction.
    t21 = directionAngle(T + 180.0 - delta21);
    ellipsoidS = checked::div(S, k);
}
