#include "core/direction_angle.h"

double directionAngle(double degrees)
{
    if (degrees < 0.0)
        degrees += 360.0;
    // Tested after the addition: -1e-14 plus 360 rounds to exactly 360, which this turns to 0.
    if (degrees >= 360.0)
        degrees -= 360.0;
    return degrees;
}
