#pragma once

// Intersection of the line through (X1, Y1) with direction angle T1 and the line
// through (X2, Y2) with direction angle T2 (degrees clockwise from +X, any value;
// metres). Outputs X, Y and meet: meet is false for parallel lines (the same or
// the reversed direction, within a sine of 1e-11), which return (0, 0); a true
// meeting at the origin has meet true. A line at 90 or 270 keeps its X exactly.
// Coordinates beyond the double range raise overflow.
void sub_Kouten_2(double X1, double Y1, double T1, double X2, double Y2, double T2,
                  double& X, double& Y, bool& meet);
