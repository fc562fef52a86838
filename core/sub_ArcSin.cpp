/*
 * Computes the arcsine of s as atan(s / sqrt(1 - s*s)) and returns it in both radians and degrees.
 */
#include "core/sub_ArcSin.h"

#include "core/checked_math.h"
#include "core/sub_Rad_Deg.h"

#include <cmath>

void sub_ArcSin(double s, double& degrees, double& radians)
{
    radians = std::atan(checked::div(s, checked::sqrt(1.0 - s * s)));
    degrees = sub_Rad_Deg(radians);
}
