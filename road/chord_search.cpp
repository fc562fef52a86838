/*
 * Collects the coarse chord crossings: a straight is met with every chord of a table, and a chord
 * W with inner's chords, skipping by their boxes those that cannot cross or lie near a recorded
 * crossing.
 */
#include "road/chord_search.h"

#include "core/runtime_error.h"
#include "core/sub_Kouten_4.h"

#include <algorithm>
#include <cmath>

void CrossingList::record(const Crossing& crossing)
{
    // The repeat test comes before the room test, so a crossing found again in the neighbouring
    // chord at a shared table point never counts as a third.
    for (int n = 0; n < size_; ++n)
        if (std::hypot(crossing.X - (*this)[n].X, crossing.Y - (*this)[n].Y) < kSamePoint)
            return;
    if (size_ == kRoom)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    entries_[static_cast<std::size_t>(size_++)] = crossing;
}

bool CrossingList::covers(const ChordBox& box) const
{
    // Half the distance of the same intersection, to be clear of rounding.
    constexpr double kCovered = kSamePoint / 2.0;
    for (int n = 0; n < size_; ++n) {
        const Crossing& x = (*this)[n];
        // The box corner farthest from the crossing; a box 0.3e-6 m square centred on it reaches
        // 0.21e-6 m, under kCovered, so it is covered.
        const double dX = std::max(std::fabs(box.Xmin - x.X), std::fabs(box.Xmax - x.X));
        const double dY = std::max(std::fabs(box.Ymin - x.Y), std::fabs(box.Ymax - x.Y));
        if (std::hypot(dX, dY) < kCovered)
            return true;
    }
    return false;
}

bool chordsCross(const PointTable& outer, int W, const PointTable& inner, int c, double& X, double& Y)
{
    bool meet = false;
    sub_Kouten_4(outer[W].X, outer[W].Y, outer[W + 1].X, outer[W + 1].Y, inner[c].X, inner[c].Y, inner[c + 1].X,
                 inner[c + 1].Y, X, Y, meet);
    return meet && HaniHantei(outer.chordBox(W), X, Y) && HaniHantei(inner.chordBox(c), X, Y);
}

void TyokusenKousa(double X1, double Y1, double X2, double Y2, const PointTable& Q, CrossingList& crossings)
{
    for (int c = 0; c < PointTable::kChords; ++c) {
        double X = 0.0, Y = 0.0;
        bool meet = false;
        sub_Kouten_4(X1, Y1, X2, Y2, Q[c].X, Q[c].Y, Q[c + 1].X, Q[c + 1].Y, X, Y, meet);
        // Only Q's chord box bounds the point, since the straight is unbounded, hence j = -1.
        if (meet && HaniHantei(Q.chordBox(c), X, Y))
            crossings.record({static_cast<int16_t>(c), -1, X, Y});
    }
}

void TenretsuKousa(int W, const PointTable& outer, const PointTable& inner, CrossingList& crossings)
{
    // The meeting point lies in both boxes, so boxes that do not overlap hold
    // no crossing.
    const ChordBox& box = outer.chordBox(W);
    if (!box.overlaps(inner.box()) || crossings.covers(box))
        return;
    for (int b = 0; b < PointTable::kBlocks; ++b) {
        // Blocks are passed over the same way as the whole chord, and the chords of the remaining
        // blocks stay in table order.
        if (!box.overlaps(inner.blockBox(b)) || crossings.covers(inner.blockBox(b)))
            continue;
        for (int c = b * PointTable::kBlockChords; c < (b + 1) * PointTable::kBlockChords; ++c) {
            double X = 0.0, Y = 0.0;
            if (box.overlaps(inner.chordBox(c)) && chordsCross(outer, W, inner, c, X, Y))
                crossings.record({static_cast<int16_t>(c), static_cast<int16_t>(W), X, Y});
        }
    }
}
