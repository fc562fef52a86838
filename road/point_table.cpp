/*
 * Builds a curve's box hierarchy once, in the constructor: a widened box per chord, then one per
 * block of kBlockChords chords, then one for the whole table, each level joined from the level
 * below it.
 */
#include "road/point_table.h"

#include <algorithm>
#include <cmath>

namespace {

// The widening of a box side at the coordinate v (metres).
double tolerance(double v) { return 1e-9 + 1e-15 * std::fabs(v); }

} // namespace

ChordBox ChordBox::of(double X1, double Y1, double X2, double Y2)
{
    const auto [Xlo, Xhi] = std::minmax(X1, X2);
    const auto [Ylo, Yhi] = std::minmax(Y1, Y2);
    // Each side is widened by the tolerance of its own coordinate, e.g. Xhi = 1e6 m gains 1e-9 +
    // 1e-9 = 2e-9 m.
    return {Xlo - tolerance(Xlo), Xhi + tolerance(Xhi), Ylo - tolerance(Ylo), Yhi + tolerance(Yhi)};
}

ChordBox ChordBox::joined(const ChordBox& other) const
{
    return {std::min(Xmin, other.Xmin), std::max(Xmax, other.Xmax), std::min(Ymin, other.Ymin),
            std::max(Ymax, other.Ymax)};
}

bool ChordBox::overlaps(const ChordBox& other) const
{
    // Boxes that share only an edge or a corner still overlap, since every test uses <=.
    return Xmin <= other.Xmax && other.Xmin <= Xmax && Ymin <= other.Ymax && other.Ymin <= Ymax;
}

bool HaniHantei(const ChordBox& box, double Xi, double Yi)
{
    return box.Xmin <= Xi && Xi <= box.Xmax && box.Ymin <= Yi && Yi <= box.Ymax;
}

PointTable::PointTable(const std::array<TablePoint, kPoints>& points) : points_(points)
{
    for (int c = 0; c < kChords; ++c) {
        const TablePoint& a = (*this)[c];
        const TablePoint& b = (*this)[c + 1];
        chords_[static_cast<std::size_t>(c)] = ChordBox::of(a.X, a.Y, b.X, b.Y);
    }
    for (int b = 0; b < kBlocks; ++b) {
        // Each block is seeded with its first chord's box; the 1000 chords split evenly into 40
        // blocks of 25, so no chord is left out.
        ChordBox block = chordBox(b * kBlockChords);
        for (int c = b * kBlockChords + 1; c < (b + 1) * kBlockChords; ++c)
            block = block.joined(chordBox(c));
        blocks_[static_cast<std::size_t>(b)] = block;
    }
    box_ = blockBox(0);
    for (int b = 1; b < kBlocks; ++b)
        box_ = box_.joined(blockBox(b));
}
