/*
 * Gives the direction and distance from point 1 to point 2 from checked coordinate differences by
 * sub_Gyaku.
 */
#include "core/point_inverse.h"

#include "core/checked_math.h"
#include "core/sub_Gyaku.h"

void pointInverse(double X1, double Y1, double X2, double Y2, double& T, double& S)
{
    sub_Gyaku(checked::finite(X2 - X1), checked::finite(Y2 - Y1), T, S);
}
