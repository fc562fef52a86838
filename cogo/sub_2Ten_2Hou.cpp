/*
 * This forwards to sub_Kouten_2, because both lines already come as a point and a direction.
 */
#include "cogo/sub_2Ten_2Hou.h"

#include "core/sub_Kouten_2.h"

void sub_2Ten_2Hou(double X1, double Y1, double T1, double X2, double Y2, double T2,
                   double& X, double& Y, bool& meet)
{
    sub_Kouten_2(X1, Y1, T1, X2, Y2, T2, X, Y, meet);
}
