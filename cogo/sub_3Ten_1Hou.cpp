#include "cogo/sub_3Ten_1Hou.h"

#include "cogo/line_direction.h"
#include "core/sub_Kouten_2.h"

void sub_3Ten_1Hou(double X1, double Y1, double X2, double Y2, double X3, double Y3, double T3,
                   double& X, double& Y, bool& meet)
{
    // These values remain when lineDirection fails.
    X = 0.0;
    Y = 0.0;
    meet = false;
    double T12 = 0.0;
    if (lineDirection(X2, Y2, X1, Y1, T12))
        sub_Kouten_2(X2, Y2, T12, X3, Y3, T3, X, Y, meet);
}
