/*
 * Each direction angle becomes a unit vector through unitDirection, so lineMeet receives
 * point-and-vector lines just as it does in sub_Kouten_4.
 */
#include "core/sub_Kouten_2.h"

#include "core/line_meet.h"
#include "core/unit_direction.h"

void sub_Kouten_2(double X1, double Y1, double T1, double X2, double Y2, double T2,
                  double& X, double& Y, bool& meet)
{
    double dX1 = 0.0, dY1 = 0.0, dX2 = 0.0, dY2 = 0.0;
    unitDirection(T1, dX1, dY1);
    unitDirection(T2, dX2, dY2);
    lineMeet(X1, Y1, dX1, dY1, X2, Y2, dX2, dY2, X, Y, meet);
}
