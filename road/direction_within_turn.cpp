/*
 * Wraps a tangent direction into one turn, e.g. -725 becomes -365 by directionAngle, -5 by fmod,
 * then 355.
 */
#include "road/direction_within_turn.h"

#include "core/direction_angle.h"

#include <cmath>

double directionWithinTurn(double degrees)
{
    degrees = directionAngle(degrees);
    if (degrees < 0.0 || degrees >= 360.0)
        degrees = directionAngle(std::fmod(degrees, 360.0));
    return degrees;
}
