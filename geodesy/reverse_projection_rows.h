#pragma once
#include <cstdint>
#include <vector>

// One row of the reverse projection table: plane distances up to distance (m) take correction whole
// millimetres (the ground distance minus the plane distance, rounded).
struct ReverseProjectionRow {
    double distance;
    int16_t correction;
};

// The rows for reference elevation H and geoid height Ng (metres) and scale factor m, on a sphere of radius
// 6 370 000 m: a plane distance s is s(H + R + Ng)/(mR) on the ground. Row n lists the last whole millimetre
// of plane distance whose correction still rounds to n - 1 mm (thresholds 0.5 mm, 1.5 mm, ...), signed as the
// correction; the rows go on while the distance stays within 500 m, at most 78 of them. Each threshold is
// found in closed form and pinned down by a few steps of the millimetre search, so the rows are those of the
// full search without its hundreds of thousands of steps. |H + Ng| < 1 with |1 - m| < 1e-7 gives the one row
// 500 m / 0; a first threshold beyond the widest distance the table shows gives the one row 9 999.999 / 0.
// m = 0 raises division by zero (11), results beyond the double range overflow (6).
void reverseProjectionRows(double H, double Ng, double m, std::vector<ReverseProjectionRow>& rows);
