#pragma once
// The line from point 1 to point 2 in the plane rectangular coordinates of
// zone (X1, Y1, X2, Y2 in metres): the plane distance S (metres), the
// direction angles t12 at point 1 and t21 at point 2 corrected from chord to
// arc by sub_ST_Hosei (degrees, 0 <= t < 360), and the distance on the
// ellipsoid S / k (metres). Zone 0 corrects nothing: t12 = T, t21 = T + 180
// and the two distances are equal. Identical points give S = 0, t12 = 0 and
// t21 = 180.
#include <cstdint>

void planeDistance(int16_t zone, double X1, double Y1, double X2, double Y2, double& S, double& t12,
                   double& t21, double& ellipsoidS);
