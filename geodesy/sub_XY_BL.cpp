#include "geodesy/sub_XY_BL.h"

#include "geodesy/plane_projection.h"

void sub_XY_BL(int16_t zone, double X, double Y, double& B, double& L, double& gamma, double& m)
{
    // Turns plane coordinates X and Y of the zone into latitude B, longitude L, gamma and m.
    PlaneProjection::ofZone(zone).toGeodetic(X, Y, B, L, gamma, m);
}
