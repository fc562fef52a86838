#pragma once
#include "cogo/plane_point.h"

#include <vector>

// The area (square metres) enclosed by the boundary through points, in order, back to the first:
// |1/2 sum Xi (Y(i-1) - Y(i+1))| (the shoelace formula), either direction of travel giving the same area.
// The coordinates are taken relative to the first point, which keeps the digits a parcel far from the origin
// would lose. Fewer than three points give 0.
double coordinateArea(const std::vector<PlanePoint>& points);
