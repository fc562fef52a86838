#pragma once
#include "cogo/plane_point.h"

#include <vector>

// Whether the boundary through points, in order, back to the first, crosses itself: two of its sides cross
// each other at a point inside both. Sides that only touch (a corner on another side, a corner visited twice,
// a side running back along the one before it) or that cross within a micrometre in a kilometre of a corner
// do not count: the area of such a boundary is still that of its parcel.
bool boundaryCrosses(const std::vector<PlanePoint>& points);
