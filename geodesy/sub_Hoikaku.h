#pragma once

// Geodesic length and azimuths on GRS80 by Gauss's mean-latitude series to the seventh order in the latitude
// and longitude differences. B1, L1, B2, L2: decimal degrees, east positive; the longitude difference is taken
// the short way round, in (-180, 180]. Out: S, length (m); A12 at point 1 towards 2 and A21 at point 2 towards
// 1 (degrees clockwise from north, 0 <= A < 360). Identical points give S = 0, A12 = 0, A21 = 180. The series
// lose accuracy with distance (0.1 mm at 1 000 km inside Japan).
void sub_Hoikaku(double B1, double L1, double B2, double L2, double& S, double& A12, double& A21);
