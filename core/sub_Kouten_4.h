#pragma once

// Intersection of line AB with line CD, each given by two points (metres).
// Outputs X, Y and meet: meet is false, with (0, 0), when the lines are parallel
// (a sine of the angle between them below 1e-11, whatever their lengths and
// coordinates) or when A and B, or C and D, coincide (|dX| + |dY| below 1e-13):
// such points define no line. A true meeting at the origin has meet true.
// Coordinates beyond the double range raise overflow.
void sub_Kouten_4(double Xa, double Ya, double Xb, double Yb, double Xc, double Yc, double Xd, double Yd,
                  double& X, double& Y, bool& meet);
