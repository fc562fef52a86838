/*
 * Sets out a point at distance Sa from point a after removing a third of the triangle's angle
 * misclosure.
 */
#include "cogo/sub_KumiawaseKeisan.h"

#include "cogo/point_set_out.h"
#include "core/checked_math.h"
#include "core/sub_ArcCos.h"

void sub_KumiawaseKeisan(double Xa, double Ya, double T, double D, double Sa, double Sb, double angleP,
                         int16_t sign, double& X, double& Y)
{
    // A reflex angle becomes its explement on the other side; for example, 250 becomes 110 with
    // the sign flipped.
    if (angleP > 180.0) {
        angleP = 360.0 - angleP;
        sign = static_cast<int16_t>(-sign);
    }
    double alpha = 0.0, beta = 0.0, radians = 0.0;
    sub_ArcCos(checked::div(D * D + Sa * Sa - Sb * Sb, 2.0 * D * Sa), alpha, radians);
    sub_ArcCos(checked::div(Sb * Sb + D * D - Sa * Sa, 2.0 * Sb * D), beta, radians);
    // For example, alpha 40, beta 60 and angleP 83 give an excess of 3, so the adjusted angle is
    // 39.
    const double adjusted = alpha - (alpha + beta + angleP - 180.0) / 3.0;
    pointSetOut(Xa, Ya, sign > 0 ? T + adjusted : T - adjusted, Sa, X, Y);
}
