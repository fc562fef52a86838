/*
 * addRoadWindows has an empty body, so calling it registers nothing.
 */
#include "road/screens/road_windows.h"

void addRoadWindows() {}
