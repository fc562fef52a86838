#pragma once

// How KurosoidoTen takes a negative length. Signed: the clothoid continued
// backwards through the KA with the opposite curvature (the point mirrored
// through the KA), so that the point and its tangent move smoothly with dL on
// both sides. Unsigned: a negative length gives the point of its magnitude.
enum class Chord { Signed, Unsigned };

// The point at the length dL (metres) from the KA along a clothoid of parameter
// A (metres; only A² enters, bas_RD_Curve) turning to the side s (+1 right,
// -1 left, 0 none: the sign of the signed A or of the radius at the KE), from
// its KA (X0, Y0) with the tangent direction T there (degrees). Outputs X, Y
// (metres) and the tangent direction Tp (degrees, 0 <= Tp < 360,
// directionWithinTurn) = T + s·tau. A clothoid that winds past tau = 2 is
// evaluated exactly (bas_RD_Curve), at any length.
//
// A = 0 with |dL| of 1e-10 or more raises division by zero; values beyond the
// double range raise overflow.
void KurosoidoTen(double A, int s, double X0, double Y0, double T, double dL, Chord chord, double& X, double& Y,
                  double& Tp);
