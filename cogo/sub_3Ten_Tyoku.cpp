#include "cogo/sub_3Ten_Tyoku.h"

#include "cogo/line_direction.h"
#include "cogo/sub_3Ten_1Hou.h"

void sub_3Ten_Tyoku(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                    double& X, double& Y, bool& meet)
{
    // The line from the apex square to line 1-2; when points 1 and 2 coincide
    // there is no line and sub_3Ten_1Hou says so.
    double T12 = 0.0;
    lineDirection(X2, Y2, X1, Y1, T12);
    sub_3Ten_1Hou(X1, Y1, X2, Y2, X3, Y3, T12 + 90.0, X, Y, meet);
}
