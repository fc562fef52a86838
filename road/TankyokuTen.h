#pragma once

// The centre of a circular curve of signed radius R (metres; positive turns
// right) whose BC is (X0, Y0) with the tangent direction T (degrees): a, the
// direction from the BC to the centre (T + 90 for R > 0, else T + 270,
// degrees), and the centre (CX, CY) at |R| along it.
void TankyokuCentre(double R, double X0, double Y0, double T, double& a, double& CX, double& CY);

// The point at the signed distance dL (metres; negative behind the BC) along a
// circular curve of signed radius R (metres; positive turns right) from its BC
// (X0, Y0) with the tangent direction T (degrees). Outputs X, Y (metres) and
// the tangent direction Tp there (degrees, 0 <= Tp < 360, directionWithinTurn).
// R = 0 raises division by zero (overflow with dL = 0 as well); values beyond
// the double range raise overflow.
void TankyokuTen(double R, double X0, double Y0, double T, double dL, double& X, double& Y, double& Tp);
