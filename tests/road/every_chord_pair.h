#pragma once
// The search of the clothoid intersections as a loop over every chord pair:
// each outer chord against each chord of clothoid 1's table, with the hit test
// of the program (chordsCross). The block search (TenretsuKousa) must find
// exactly what this finds; the tests and the benchmark compare the two.

#include "road/chord_search.h"

// The crossings of chord W of outer with every chord of inner, in their order.
void everyChordPair(int W, const PointTable& outer, const PointTable& inner, CrossingList& crossings);

// The crossings of every chord of outer with every chord of inner: one million
// pairs.
void everyChordPair(const PointTable& outer, const PointTable& inner, CrossingList& crossings);
