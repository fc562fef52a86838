#pragma once

// The combined correction for the curvature of the earth and refraction over
// a distance D (metres): K = D^2 (1 - 0.133) / (2 x 6370000), with the
// refraction coefficient 0.133 and the earth radius 6370000 m. A distance
// whose square leaves the double range raises overflow.
double curvatureRefraction(double D);
