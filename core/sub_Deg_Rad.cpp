/*
 * Converts degrees to radians by dividing by constants::kDegPerRad.
 */
#include "core/sub_Deg_Rad.h"

#include "core/constants.h"

double sub_Deg_Rad(double degrees) { return degrees / constants::kDegPerRad; }
