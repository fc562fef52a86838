/*
 * Gives S, the GRS80 meridian arc length from the equator to latitude phi.
 */
#include "geodesy/sub_IdoSigo.h"

#include "geodesy/meridian_arc.h"

void sub_IdoSigo(double phi, double& S) { S = MeridianArc::grs80().length(phi); }
