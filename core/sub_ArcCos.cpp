/*
 * Arc cosine in degrees and radians; inputs at or beyond ±1 give 0 or 180 degrees, others acos(c)
 * computed as atan(−c/√(1−c²)) plus π/2.
 */
#include "core/sub_ArcCos.h"

#include "core/constants.h"
#include "core/sub_Rad_Deg.h"

#include <cmath>

void sub_ArcCos(double c, double& degrees, double& radians)
{
    if (c >= 1.0) {
        degrees = 0.0;
        radians = 0.0;
    } else if (c <= -1.0) {
        degrees = 180.0;
        radians = constants::kPi;
    } else {
        radians = std::atan(-c / std::sqrt(1.0 - c * c)) + 2.0 * std::atan(1.0);
        degrees = sub_Rad_Deg(radians);
    }
}
