#pragma once
// The intermediate point of a centreline element.

#include "road/KitenYouso.h"

// The point at the chainage TD (metres) on the element of base (elementPoint).
// Outputs: dL = TD - base.TD, the signed distance from the base point
// (metres); X, Y (metres); Tp, the tangent direction there (degrees; a
// straight keeps its T as typed, a curve gives 0 <= Tp < 360); and on a
// clothoid Rp, the signed radius there (clothoidRadius, metres; 0 on the
// other elements). The run-time errors of the rules: a clothoid point at the
// KA itself (dL = 0) or a zero A, and a circular curve of R = 0, divide by zero.
void TyukanKeisan(const KitenYouso& base, double TD, double& dL, double& X, double& Y, double& Tp, double& Rp);
