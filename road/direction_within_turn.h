#pragma once

// The tangent direction of a curve point (degrees) in 0 <= T < 360: one turn
// added to a negative angle and then one taken from an angle of 360 or more
// (directionAngle), and the rest of the turns taken off where the angle was
// further out (an arc or a clothoid that turns more than once). A finite
// angle only.
double directionWithinTurn(double degrees);
