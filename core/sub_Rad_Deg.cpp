/*
 * Converts radians to degrees by multiplying by constants::kDegPerRad, the inverse of sub_Deg_Rad.
 */
#include "core/sub_Rad_Deg.h"

#include "core/constants.h"

double sub_Rad_Deg(double radians) { return radians * constants::kDegPerRad; }
