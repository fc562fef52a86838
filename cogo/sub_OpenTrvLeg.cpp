#include "cogo/sub_OpenTrvLeg.h"

#include "cogo/less_one_turn.h"
#include "core/checked_math.h"
#include "core/sub_Deg_Rad.h"
#include "core/sub_Marume.h"

#include <cmath>

void sub_OpenTrvLeg(double KX, double KY, double BackT, double A, double S, double& T, double& X, double& Y)
{
    const double t = lessOneTurn(BackT + A);
    const double a = sub_Deg_Rad(t);
    double x = checked::finite(KX + S * std::cos(a));
    double y = checked::finite(KY + S * std::sin(a));
    sub_Marume(x, 3, x);
    sub_Marume(y, 3, y);
    T = t;
    X = x;
    Y = y;
}
