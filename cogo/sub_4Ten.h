#pragma once

// Intersection kind 5, four points: the line through points 1 and 2 meets the
// line through points 3 and 4 (metres). Outputs X, Y and meet; meet is false,
// with (0, 0), for parallel lines and when points 1 and 2, or 3 and 4,
// coincide (no line). Overflow as sub_Kouten_4.
void sub_4Ten(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
              double& X, double& Y, bool& meet);
