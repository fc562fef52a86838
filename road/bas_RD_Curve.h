#pragma once

// The local coordinates of a clothoid. A: the parameter (metres; only A² enters,
// so its sign does not matter); L: the length from the KA (metres, signed).
// Outputs: x along the KA tangent and y square to it towards the turning side
// (metres; both take the sign of L, so a negative L gives the point mirrored
// through the KA); tau, the tangent angle L²/2A² (radians, never negative); S0,
// the chord √(x² + y²) (metres, never negative).
//
// Up to tau = 2 the coordinates are the fixed six-term series in b = 2·tau,
// summed in its fixed order, so that they match the reference tables to the
// last digit; its error grows to 4·10⁻⁷ of L at tau = 2 (0.04 mm for L = 120 m).
// Beyond, where the series loses its digits and soon every one of them, they
// are the exact clothoid (clothoidIntegral), which takes over with a step of
// that size.
//
// |L| < 1e-10 gives all zeros. A = 0 with a longer L raises division by zero
// (R = A²/L is zero); values beyond the double range raise overflow.
void bas_RD_Curve(double A, double L, double& x, double& y, double& tau, double& S0);
