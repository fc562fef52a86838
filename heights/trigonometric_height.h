#pragma once
// Trigonometric heights: a point sighted from a known point (its chainage and
// height, and the instrument height over it) by a vertical angle, a slope
// distance and a target height. Metres; the angle in decimal degrees.

struct TrigHeight {
    double S = 0.0;   // horizontal distance, cos V x D
    double dH = 0.0;  // height difference, sin V x D + I - F
    double Z = 0.0;   // curvature and refraction correction of D
    double TD2 = 0.0; // chainage of the sighted point, TD0 + S
    double H2 = 0.0;  // height of the sighted point, H0 + dH + Z
};

// The sighted point from the known point (TD0, H0, instrument height I) and the
// observation (vertical angle V, slope distance D, target height F). Values
// beyond the double range raise overflow.
void trigonometricHeight(double TD0, double H0, double I, double V, double D, double F, TrigHeight& point);
