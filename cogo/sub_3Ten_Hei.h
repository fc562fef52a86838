#pragma once

// The corner of the parallels to the polyline 1-2-3 (intersection kind 4): the
// parallel to leg 1-2 at offset W1 meets the parallel to leg 2-3 at offset W2
// (metres; a positive offset lies to the right of the direction of travel
// 1 -> 2 -> 3, a negative one to the left). Outputs X, Y and meet; meet is
// false, with (0, 0), for collinear or parallel legs and when two consecutive
// points coincide (no leg). Coordinates beyond the double range raise overflow.
void sub_3Ten_Hei(double X1, double Y1, double W1, double X2, double Y2, double X3, double Y3, double W2,
                  double& X, double& Y, bool& meet);
