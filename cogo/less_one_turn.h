#pragma once

// A direction (degrees) brought below 360 by one turn at most: 360 or more loses
// 360 once, anything below 360 (a negative direction too) stays as it is.
inline double lessOneTurn(double degrees) { return degrees >= 360.0 ? degrees - 360.0 : degrees; }
