/*
 * Each line goes to lineMeet as its first point plus the vector to its second point.
 */
#include "core/sub_Kouten_4.h"

#include "core/line_meet.h"

void sub_Kouten_4(double Xa, double Ya, double Xb, double Yb, double Xc, double Yc, double Xd, double Yd,
                  double& X, double& Y, bool& meet)
{
    lineMeet(Xa, Ya, Xb - Xa, Yb - Ya, Xc, Yc, Xd - Xc, Yd - Yc, X, Y, meet);
}
