#include "geodesy/sub_SigoIdo.h"

#include "geodesy/plane_projection.h"

// Gives the footpoint latitude of northing X through the PlaneProjection of the zone.
void sub_SigoIdo(int16_t zone, double X, double& phi1) { phi1 = PlaneProjection::ofZone(zone).footpoint(X); }
