/*
 * Finds a line's direction through sub_Gyaku, taking a zero distance as coincident points.
 */
#include "cogo/line_direction.h"

#include "core/sub_Gyaku.h"

bool lineDirection(double Xfrom, double Yfrom, double Xto, double Yto, double& T)
{
    double S = 0.0;
    sub_Gyaku(Xto - Xfrom, Yto - Yfrom, T, S);
    return S != 0.0;
}
