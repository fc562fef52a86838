/*
 * Reverses the last forward direction to get the back-sight: 200 gives 20.
 */
#include "cogo/sub_OpenTrvBackSight.h"

#include "cogo/less_one_turn.h"

void sub_OpenTrvBackSight(double T, double& BackT) { BackT = lessOneTurn(T + 180.0); }
