/*
 * Finds points on a circular curve by turning about its centre. TankyokuCentre puts the centre a
 * quarter turn off the tangent, and TankyokuTen swings the radius from the BC by the central angle
 * of the arc.
 */
#include "road/TankyokuTen.h"

#include "core/checked_math.h"
#include "core/constants.h"
#include "core/sub_Deg_Rad.h"
#include "road/direction_within_turn.h"

#include <cmath>

void TankyokuCentre(double R, double X0, double Y0, double T, double& a, double& CX, double& CY)
{
    // R = 0 takes T + 270, the same side as a left-hand curve.
    a = R > 0.0 ? T + 90.0 : T + 270.0;
    const double r = std::fabs(R);
    CX = checked::finite(X0 + r * std::cos(sub_Deg_Rad(a)));
    CY = checked::finite(Y0 + r * std::sin(sub_Deg_Rad(a)));
}

void TankyokuTen(double R, double X0, double Y0, double T, double dL, double& X, double& Y, double& Tp)
{
    double a = 0.0, CX = 0.0, CY = 0.0;
    TankyokuCentre(R, X0, Y0, T, a, CX, CY);
    const double r = std::fabs(R);
    const double phi0 = a + 180.0; // from the centre back to the BC
    // The central angle in degrees is |dL| / r converted from radians: dL = 50 and r = 100 give
    // 0.5 rad, about 28.648 degrees.
    const double delta = checked::div(std::fabs(dL) * constants::kDegPerRad, r);
    // Ahead on a right-hand curve, or behind on a left-hand one, turns clockwise.
    const bool clockwise = (R > 0.0 && dL > 0.0) || (R <= 0.0 && dL <= 0.0);
    const double phi = clockwise ? phi0 + delta : phi0 - delta;
    X = checked::finite(CX + r * std::cos(sub_Deg_Rad(phi)));
    Y = checked::finite(CY + r * std::sin(sub_Deg_Rad(phi)));
    // The tangent turns by the same angle as the radius, in the same sense.
    Tp = directionWithinTurn(checked::finite(clockwise ? T + delta : T - delta));
}
