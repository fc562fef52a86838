/*
 * Shifts point 1 and point 3 sideways by their offsets. Each shifted point keeps its leg's
 * direction, and sub_Kouten_2 meets the two parallels.
 */
#include "cogo/sub_3Ten_Hei.h"

#include "cogo/line_direction.h"
#include "core/checked_math.h"
#include "core/sub_Deg_Rad.h"
#include "core/sub_Kouten_2.h"

#include <cmath>

namespace {

// The point (X, Y) moved by W to the right of direction T (degrees).
void offsetToTheRight(double X, double Y, double T, double W, double& Xo, double& Yo)
{
    // Adding 90 degrees to the direction gives the right-hand side, and a negative W moves the
    // point to the left.
    const double a = sub_Deg_Rad(T + 90.0);
    Xo = checked::finite(X + W * std::cos(a));
    Yo = checked::finite(Y + W * std::sin(a));
}

} // namespace

void sub_3Ten_Hei(double X1, double Y1, double W1, double X2, double Y2, double X3, double Y3, double W2,
                  double& X, double& Y, bool& meet)
{
    X = 0.0;
    Y = 0.0;
    meet = false;
    double T12 = 0.0, T23 = 0.0;
    if (!lineDirection(X1, Y1, X2, Y2, T12) || !lineDirection(X2, Y2, X3, Y3, T23))
        return;
    double Xa = 0.0, Ya = 0.0, Xb = 0.0, Yb = 0.0;
    // Any point of a leg serves, so point 1 and point 3 are used here.
    offsetToTheRight(X1, Y1, T12, W1, Xa, Ya);
    offsetToTheRight(X3, Y3, T23, W2, Xb, Yb);
    sub_Kouten_2(Xa, Ya, T12, Xb, Yb, T23, X, Y, meet);
}
