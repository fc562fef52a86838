/*
 * Projects latitude B and longitude L onto the plane of the zone, giving X, Y, gamma and m.
 */
#include "geodesy/sub_BL_XY.h"

#include "geodesy/plane_projection.h"

void sub_BL_XY(int16_t zone, double B, double L, double& X, double& Y, double& gamma, double& m)
{
    PlaneProjection::ofZone(zone).toPlane(B, L, X, Y, gamma, m);
}
