#pragma once

// The point at the signed distance dL (metres; negative behind) along a straight
// from its base point (X0, Y0) (metres) in the direction T (degrees). Outputs
// X, Y (metres) and the tangent direction Tp, which is T as it came in (400
// stays 400). Values beyond the double range raise overflow.
void TyokusenTen(double X0, double Y0, double T, double dL, double& X, double& Y, double& Tp);
