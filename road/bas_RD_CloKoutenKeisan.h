#pragma once
// The intersections of a clothoid, taken from its KA to its KE, with a
// straight line, a circle or a second clothoid: each listed with its length
// from the KA, its coordinates and its tangent direction, as the lines of the
// result window "計　算　結　果".
//
// Each clothoid is replaced by a polyline of 1,000 chords (CloTenretsu), the
// circle by a closed polygon of 1,000 chords (EnTenretsu); the chords that
// cross mark the intersections (chord_search.h), and each is refined on the
// curves themselves (crossing_refinement.h). At most two intersections are
// listed: a third is the run-time error subscript out of range (9).

#include "road/point_table.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the clothoid is intersected with (KeisanSyurui).
enum class CloKoutenKind : int16_t { Tyokusen = 1, En = 2, Kurosoido = 3 };

// The typed values, row by row (rows 1-5 of the screen's table).
struct CloKoutenTable {
    // Clothoid 1: parameter A1 (metres, its sign unused), KA X, KA Y (metres),
    // tangent direction at the KA (d.mmss), signed radius at the KE (metres,
    // + turns right).
    std::array<double, 5> clothoid{};
    // The second element: the straight's P1 X, P1 Y, P2 X, P2 Y; the circle's
    // centre X, centre Y, radius; or clothoid 2 as clothoid 1 (metres, d.mmss).
    std::array<double, 5> second{};
};

// Told the number (1 to 1000) of each outer chord as the search of a circle or
// a second clothoid reaches it.
using CloKoutenProgress = std::function<void(int16_t W)>;

// A value that defines no element: the parameter of a clothoid shorter than a
// micrometre (a parameter of 0, or one too small for the radius at the KE:
// the whole clothoid would be one point of intersection), two points of the
// straight that coincide, a circle radius of 0 or less. A radius of 0 at a KE
// defines no length at all and is left to the calculation (division by zero).
enum class CloKoutenFault { None, Parameter1, SamePoints, Radius, Parameter2 };

// The first value of the kind that defines nothing, clothoid 1 first.
CloKoutenFault CloKoutenInputFault(CloKoutenKind kind, const CloKoutenTable& table);

// The point table of a clothoid of parameter A (metres) turning to side s
// (+1 right, -1 left) from its KA (X0, Y0) with the tangent direction T
// (degrees): the KA, then the points at step, 2·step, ... 1000·step (metres;
// the lengths added up step by step).
PointTable CloTenretsu(double A, double X0, double Y0, double T, double step, int s);

// The point table of the circle of centre (MX, MY) and radius MR (metres):
// the points at 0.36°, 0.72°, ... 360° clockwise from its north point, with
// their arcs, and first the point at 360° again with the arc 0.
PointTable EnTenretsu(double MX, double MY, double MR);

// The whole calculation: lines receive the result list with decimals (3 or 6)
// decimals, from its heading on. Run-time errors are raised: division by zero
// (11) for a radius of 0 at a KE, subscript out of range (9) for a third
// intersection, overflow (6) for values beyond the double range; lines then
// hold what was listed before.
void CloKoutenKeisan(CloKoutenKind kind, const CloKoutenTable& table, int16_t decimals,
                     std::vector<std::string>& lines, const CloKoutenProgress& progress = {});

// Adds the lines of one intersection (kind; solution number n; its length L
// from the KA, its point X, Y (metres) and tangent direction T (degrees)) in
// decimals decimals. For a straight, third and fourth are the distances from
// the point to P1 and P2 (metres); for two clothoids, third is the clothoid
// (1 or 2) and fourth is unused.
void KoutenKekka(CloKoutenKind kind, int16_t n, double L, double X, double Y, double T, double third, double fourth,
                 int16_t decimals, std::vector<std::string>& lines);
