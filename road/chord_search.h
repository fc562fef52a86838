#pragma once
// The coarse search of the clothoid intersections: the chords of clothoid 1's
// point table against a straight line, or against the chords of a circle's or
// a second clothoid's table, one chord of that outer table at a time. A chord
// pair crosses when the meeting point of their lines (sub_Kouten_4) lies in
// both chords' boxes (HaniHantei). Only pairs whose boxes overlap can cross, so
// TenretsuKousa tests exactly those, passing over whole blocks of chords by
// their boxes, and finds the crossings of testing every pair, in the same
// order.

#include "road/point_table.h"

#include <array>
#include <cstdint>

// A crossing of chord k of clothoid 1 with chord j of the second element's
// table (-1 for a straight line) at the meeting point (X, Y) of the chords'
// lines (metres).
struct Crossing {
    int16_t k = 0;
    int16_t j = 0;
    double X = 0.0;
    double Y = 0.0;
};

// The crossings found, in the order found: room for two. A crossing that lies
// within 1e-6 m of one recorded already is the same intersection (found in
// both chords that end at a table point, or in the boxes' tolerance) and is
// not recorded again.
class CrossingList {
public:
    static constexpr int kRoom = 2;
    static constexpr double kSamePoint = 1e-6;

    // Records a crossing; a third intersection raises subscript out of range (9).
    void record(const Crossing& crossing);
    // True when every point of box lies so near a recorded crossing that a
    // crossing there would be that one: the chords in box need no test.
    bool covers(const ChordBox& box) const;

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Crossing& operator[](int n) const { return entries_[static_cast<std::size_t>(n)]; }

private:
    std::array<Crossing, kRoom> entries_{};
    int size_ = 0;
};

// True, with the meeting point (X, Y), when chord W of outer and chord c of
// inner cross. Overflow of the meeting point raises overflow (6).
bool chordsCross(const PointTable& outer, int W, const PointTable& inner, int c, double& X, double& Y);

// The crossings of the straight line through P1 (X1, Y1) and P2 (X2, Y2)
// (metres) with every chord of table Q, in the order of the chords.
void TyokusenKousa(double X1, double Y1, double X2, double Y2, const PointTable& Q, CrossingList& crossings);

// The crossings of chord W of outer with the chords of inner, in the order of
// inner's chords. Chords that could only cross at an intersection recorded
// already (curves that lie within a micrometre) are passed over too.
void TenretsuKousa(int W, const PointTable& outer, const PointTable& inner, CrossingList& crossings);
