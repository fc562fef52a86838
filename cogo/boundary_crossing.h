#pragma once
#include "cogo/plane_point.h"

#include <vector>

// Whether the boundary through points, in order, back to the first, crosses itself: two of its sides cross
// each other at a point inside both. Sides that only touch (a corner on another side, a corner visited twice,
// a side running back along the one before it) do not count: the area of such a boundary is still that of
// its parcel. A corner off another side's line by less than 1e-9 of its distance from that side's farther
// end (a micrometre in a kilometre) counts as on it.
bool boundaryCrosses(const std::vector<PlanePoint>& points);
