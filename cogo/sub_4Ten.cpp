/*
 * This forwards to sub_Kouten_4, which takes each line by two points.
 */
#include "cogo/sub_4Ten.h"

#include "core/sub_Kouten_4.h"

void sub_4Ten(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
              double& X, double& Y, bool& meet)
{
    sub_Kouten_4(X1, Y1, X2, Y2, X3, Y3, X4, Y4, X, Y, meet);
}
