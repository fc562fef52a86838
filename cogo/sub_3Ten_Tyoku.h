#pragma once

// Intersection kind 3, the foot of the perpendicular from the apex (X3, Y3) to
// the line through points 1 and 2 (metres). Outputs X, Y and meet; meet is
// false, with (0, 0), only when points 1 and 2 coincide (no line). Coordinates
// beyond the double range raise overflow.
void sub_3Ten_Tyoku(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                    double& X, double& Y, bool& meet);
