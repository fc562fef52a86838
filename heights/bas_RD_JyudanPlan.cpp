#include "heights/bas_RD_JyudanPlan.h"

#include "core/checked_math.h"

#include <cmath>

void JyudanKeisan(double i1, double TD0, double FH0, double i2, double VCL, double TD, JyudanPoint& point)
{
    const double di = i1 - i2;
    const double d = checked::finite(TD - TD0);
    const double h = VCL / 2.0;
    // The grade before the IP behind it, the grade after it from the IP on.
    const double G = checked::finite(d >= 0.0 ? FH0 + i2 * d * 0.01 : FH0 - i1 * std::fabs(d) * 0.01);
    // Both sides of the IP give this one expression; |d| < h makes VCL > 0.
    const double y = std::fabs(d) < h ? checked::finite((h - std::fabs(d)) * (h - std::fabs(d)) * di / (200.0 * VCL))
                                      : 0.0;
    const double Y = di >= 0.0 ? std::fabs(y) : -std::fabs(y);
    point.G = G;
    point.Y = Y;
    point.H = checked::finite(G - Y);
    point.onCurve = h - std::fabs(d) >= 0.0;
}

void JyudanVCR(double i1, double i2, double VCL, double& R)
{
    R = std::fabs(checked::div(checked::finite(VCL * 100.0), checked::finite(i1 - i2)));
}
