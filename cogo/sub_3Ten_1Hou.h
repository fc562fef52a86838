#pragma once

// Intersection kind 2, three points and one direction: the line through
// points 1 and 2 meets the line through point 3 with direction angle T3
// (metres; decimal degrees, a screen converts its d.mmss field with
// dmmssToDegrees). Outputs X, Y and meet; meet is false, with (0, 0), for
// parallel lines and when points 1 and 2 coincide (no line). Coordinates
// beyond the double range raise overflow.
void sub_3Ten_1Hou(double X1, double Y1, double X2, double Y2, double X3, double Y3, double T3,
                   double& X, double& Y, bool& meet);
