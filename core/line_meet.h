#pragma once

// The meeting point of two straight lines, each through a point (X, Y) along a
// direction (dX, dY) (metres; X north, Y east), in the parametric form
// P = P1 + t * d1: no slope is formed, so lines near the Y axis keep every digit.
// Outputs X, Y and meet. meet is false, and X, Y are (0, 0), when a direction is
// shorter than 1e-13 (|dX| + |dY|: two coincident points define no line) or the
// lines are parallel: the sine of the angle between them below 1e-11, a test that
// does not depend on the lengths of the directions or the size of the
// coordinates. Differences or a point beyond the double range raise overflow.
void lineMeet(double X1, double Y1, double dX1, double dY1, double X2, double Y2, double dX2, double dY2,
              double& X, double& Y, bool& meet);
