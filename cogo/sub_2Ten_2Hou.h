#pragma once

// Intersection kind 1, two points and two directions: the line through
// (X1, Y1) with direction angle T1 meets the line through (X2, Y2) with
// direction angle T2 (metres; decimal degrees, a screen converts its d.mmss
// fields with dmmssToDegrees). Outputs X, Y and meet; meet is false for
// parallel lines, with (0, 0). Overflow as sub_Kouten_2.
void sub_2Ten_2Hou(double X1, double Y1, double T1, double X2, double Y2, double T2,
                   double& X, double& Y, bool& meet);
