#pragma once

// The signed radius of a clothoid at the length dL from its KA: s·|A²/dL|
// (metres; s as in KurosoidoTen, so a point behind the KA keeps the turning
// sign). dL = 0 raises division by zero (overflow when A = 0 too).
double clothoidRadius(double A, int s, double dL);

// The curvature of a clothoid at the signed length L from its KA: the rate at
// which the tangent direction Tp of KurosoidoTen turns with L, s·L/A²
// (radians per metre, positive clockwise). In the signed chord mode the point
// moves along its tangent Tp as L grows, so a search for a foot of a
// perpendicular or a crossing can take Newton steps with it. A = 0 raises
// division by zero (overflow when L = 0 too).
double clothoidCurvature(double A, int s, double L);
