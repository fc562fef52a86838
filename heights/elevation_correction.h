#pragma once
// Vertical angles observed with a theodolite reduced to the line between a
// distance meter (instrument height g at station 1) and its reflector (height
// m at station 2), D metres apart. At station 1 the theodolite stands i1
// high and sights a target f2 high on station 2 at the vertical angle V1; at
// station 2 it stands i2 high and sights a target f1 high on station 1 at V2.
// Heights and distances in metres, angles in decimal degrees.

// One side's results: the correction x, the angle of the distance line
// V' = V + x (degrees) and the height difference dh from the station to the
// other one, with curvature and refraction (metres).
struct KouteiSide {
    double x = 0.0;
    double V = 0.0;
    double dh = 0.0;
};

// Side 1, at the distance meter: x1 = asin((i1 - g + m - f2) / D x cos V1),
// dh1 = sin V1' x D + g - m + K.
// Side 2, at the reflector, the same with g and m exchanged:
// x2 = asin((i2 + g - m - f1) / D x cos V2), dh2 = sin V2' x D + m - g + K.
// K is the curvature and refraction correction of D. A zero distance raises
// division by zero (overflow when the heights balance, 0 / 0); a sine of
// magnitude 1 division by zero and beyond 1 invalid argument (heights too far
// apart for the distance); values beyond the double range overflow.
void KouteiHosei1(double g, double m, double D, double i1, double f2, double V1, KouteiSide& side);
void KouteiHosei2(double g, double m, double D, double i2, double f1, double V2, KouteiSide& side);
