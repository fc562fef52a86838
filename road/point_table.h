#pragma once
// The point table of a curve in the clothoid intersections: kChords + 1
// points at equal steps along a clothoid from its KA to its KE, or round a
// circle from its north point, joined by kChords chords. Each chord keeps its
// coordinate box, and each block of kBlockChords chords the box of its chords,
// so that a search can pass over the chords whose boxes cannot meet another
// chord's box.

#include <array>
#include <cstdint>

// A point of a table: X, Y (metres) and its place along the curve, the length
// from the KA of a clothoid or the arc from the north point of a circle
// (metres).
struct TablePoint {
    double X = 0.0;
    double Y = 0.0;
    double L = 0.0;
};

// The coordinate box of a chord (metres), both ends included, widened by a
// tolerance of 1e-9 m plus 1e-15 of the coordinate's size on each side: the
// meeting point of two lines is computed to a few units of the last place of
// its coordinates, so a crossing exactly at a table point lies in the boxes of
// both chords that end there (and is merged into one crossing later) instead
// of falling just outside both.
struct ChordBox {
    double Xmin, Xmax, Ymin, Ymax;

    // The box of the chord from (X1, Y1) to (X2, Y2).
    static ChordBox of(double X1, double Y1, double X2, double Y2);
    // The smallest box holding this one and other.
    ChordBox joined(const ChordBox& other) const;
    bool overlaps(const ChordBox& other) const;
};

// True when (Xi, Yi) lies within box, ends included.
bool HaniHantei(const ChordBox& box, double Xi, double Yi);

class PointTable {
public:
    static constexpr int kChords = 1000;
    static constexpr int kPoints = kChords + 1;
    static constexpr int kBlockChords = 25;
    static constexpr int kBlocks = kChords / kBlockChords;

    // The boxes of the chords through points, which must be finite.
    explicit PointTable(const std::array<TablePoint, kPoints>& points);

    const TablePoint& operator[](int i) const { return points_[static_cast<std::size_t>(i)]; }
    // Chord c (0 to kChords - 1) runs from point c to point c + 1.
    const ChordBox& chordBox(int c) const { return chords_[static_cast<std::size_t>(c)]; }
    // Block b holds chords b·kBlockChords to (b + 1)·kBlockChords - 1.
    const ChordBox& blockBox(int b) const { return blocks_[static_cast<std::size_t>(b)]; }
    // The box of every chord.
    const ChordBox& box() const { return box_; }

private:
    std::array<TablePoint, kPoints> points_;
    std::array<ChordBox, kChords> chords_;
    std::array<ChordBox, kBlocks> blocks_;
    ChordBox box_;
};
