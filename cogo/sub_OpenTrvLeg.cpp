/*
 * Turns the back-sight by the included angle and sets out the new point along that direction.
 */
#include "cogo/sub_OpenTrvLeg.h"

#include "cogo/less_one_turn.h"
#include "cogo/point_set_out.h"

void sub_OpenTrvLeg(double KX, double KY, double BackT, double A, double S, double& T, double& X, double& Y)
{
    const double t = lessOneTurn(BackT + A);
    pointSetOut(KX, KY, t, S, X, Y);
    // T is set last, so it stays unchanged when pointSetOut raises.
    T = t;
}
