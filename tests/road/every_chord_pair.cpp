/*
 * Tests chord W of outer against each chord of inner with chordsCross; the second overload repeats
 * this for every W.
 */
#include "every_chord_pair.h"

void everyChordPair(int W, const PointTable& outer, const PointTable& inner, CrossingList& crossings)
{
    for (int c = 0; c < PointTable::kChords; ++c) {
        double X = 0.0, Y = 0.0;
        if (chordsCross(outer, W, inner, c, X, Y))
            crossings.record({static_cast<int16_t>(c), static_cast<int16_t>(W), X, Y});
    }
}

void everyChordPair(const PointTable& outer, const PointTable& inner, CrossingList& crossings)
{
    for (int W = 0; W < PointTable::kChords; ++W)
        everyChordPair(W, outer, inner, crossings);
}
