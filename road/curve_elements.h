#pragma once
// The setting-out elements of the curve at an intersection point (IP) of two
// straights, from its intersection angle IA (the deflection between the two
// tangents) and its radius or clothoid parameters. Five types of curve: a
// circular arc; clothoid - arc - clothoid with one parameter or two
// ("standard"); two clothoids meeting at one point with one parameter, or with
// the common radius at the meeting point ("convex"). Clothoid 1 is on the
// entry side, clothoid 2 on the exit side; lengths in metres, IA in decimal
// degrees. The clothoids come from bas_RD_Curve.
//
// Nothing is checked but what the intersection angle must be (intersectionAngle):
// an arc shorter than its clothoids (type 2 with IA below twice the clothoid
// angle) comes out with a negative arc length Lc, as computed. A zero radius
// (types 2, 3, 5), a zero parameter (type 4) or a zero IA (type 4; types 3
// and 5 where a zero sine or tangent divides) raises division by zero or
// overflow; a type 5 entry clothoid that turns more than IA raises invalid
// argument (the square root of a negative angle); values beyond the double
// range raise overflow.

// The intersection angle typed in d.mmss (IAdmmss), in decimal degrees (IA).
// False when it is below 0° or 180° or more (or not a number): two tangents
// deflect by less than a half turn. A typed 180 or more is refused before it
// is converted, so that no angle overflows.
bool intersectionAngle(double IAdmmss, double& IA);

struct SimpleCurveElements {
    double TL; // tangent length, IP to BC and to EC
    double CL; // curve length
    double SL; // external secant, IP to the middle of the arc
};

// Type 1, the arc alone: TL = R·tan(IA/2), CL = R·IA, SL = (1/cos(IA/2) - 1)·R.
void simpleCurveElements(double IA, double R, SimpleCurveElements& e);

struct ClothoidElements {
    double A;   // parameter
    double L;   // length
    double X;   // local abscissa of the KE, along the tangent at the KA
    double Y;   // local ordinate of the KE
    double tau; // tangent angle at the KE (radians)
    double S0;  // chord KA-KE
    double dR;  // shift of the circle from the tangent
    double Xm;  // abscissa of the circle's centre from the KA
    double TL;  // tangent length, IP to KA
};

// The elements of the clothoid types (2-5).
struct ClothoidCurveElements {
    double R; // radius of the arc or of the meeting point (type 4: derived, A²/L)
    ClothoidElements entry, exit;
    double W;  // the auxiliary length (R + dR)·tan(IA/2); 0 for type 5
    double Lc; // arc length; 0 for the convex types
    double CL; // curve length L1 + L2 + Lc
};

// Type 2, clothoid A - arc R - clothoid A: the exit clothoid copies the entry
// one; TL = W + Xm on both sides; Lc = (IA - 2·tau)·R.
void standardSymmetricElements(double IA, double A, double R, ClothoidCurveElements& e);

// Type 3, clothoid A1 - arc R - clothoid A2: W with the exit shift,
// D = (dR1 - dR2)/sin IA, TL1 = W + Xm1 - cos IA·D, TL2 = W + Xm2 + D,
// Lc = (IA - tau1 - tau2)·R.
void standardAsymmetricElements(double IA, double A1, double R, double A2, ClothoidCurveElements& e);

// Type 4, clothoid A - clothoid A: each turns by IA/2, so L = A·√IA (IA in
// radians) and R = A²/L; TL = W + Xm on both sides; Lc = 0.
void convexSymmetricElements(double IA, double A, ClothoidCurveElements& e);

// Type 5, clothoid A1 - clothoid A2 meeting at the radius R: the exit clothoid
// turns by tau2 = IA - tau1, A2 = √(2·tau2)·R; with the short tangents
// U = X - Y/tan tau and the end tangents V = Y/sin tau of both,
// K = (V2 + V1)/sin IA, TL1 = sin tau2·K + U1, TL2 = sin tau1·K + U2; W and Lc
// are 0.
void convexAsymmetricElements(double IA, double A1, double R, ClothoidCurveElements& e);
