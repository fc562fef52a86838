#include "cogo/sub_KumiawaseKeisan.h"

#include "core/checked_math.h"
#include "core/sub_ArcCos.h"
#include "core/sub_Deg_Rad.h"
#include "core/sub_Marume.h"

#include <cmath>

void sub_KumiawaseKeisan(double Xa, double Ya, double T, double D, double Sa, double Sb, double angleP,
                         int16_t sign, double& X, double& Y)
{
    if (angleP > 180.0) {
        angleP = 360.0 - angleP;
        sign = static_cast<int16_t>(-sign);
    }
    double alpha = 0.0, beta = 0.0, radians = 0.0;
    sub_ArcCos(checked::div(D * D + Sa * Sa - Sb * Sb, 2.0 * D * Sa), alpha, radians);
    sub_ArcCos(checked::div(Sb * Sb + D * D - Sa * Sa, 2.0 * Sb * D), beta, radians);
    const double adjusted = alpha - (alpha + beta + angleP - 180.0) / 3.0;
    const double t = sub_Deg_Rad(sign > 0 ? T + adjusted : T - adjusted);
    double x = checked::finite(Xa + Sa * std::cos(t));
    double y = checked::finite(Ya + Sa * std::sin(t));
    sub_Marume(x, 3, x);
    sub_Marume(y, 3, y);
    X = x;
    Y = y;
}
