#pragma once
// The plane inverse between two points given by their coordinates (metres):
// the direction angle T (degrees, 0 <= T < 360) and the distance S (metres)
// from point 1 to point 2, by sub_Gyaku. Coordinates so far apart that their
// difference leaves the double range raise overflow (6).

void pointInverse(double X1, double Y1, double X2, double Y2, double& T, double& S);
