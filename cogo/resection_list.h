#pragma once
#include <array>
#include <string>
#include <vector>

// The resection list as the screen shows it, line by line, from the known points (X[i], Y[i]) (metres), the
// direction readings at the new point P towards them (degrees; a reading of 360 or more, or below 0, is taken
// within one turn) and the distances from P to them (metres). The three-point method uses known points 1, 2
// and 3; the two-point method known points 1 and 3 (the screen's second known point), the fields of point 2
// unused.
// The lines: the title, an empty line, the column heads and units; one line per single solution (sub_
// KumiawaseKeisan), " " and its label ("Δ2,1,P": the other known point, the station, P), X, Y and the
// distance from the mean in 13, 13 and 9 columns with 3 decimals; an empty line; "  平均値" and the mean X
// and Y, each rounded to 3 decimals, in 13 columns.
// Returns false, with no lines, when the distances of a pair and the distance between its known points miss
// a triangle by more than a millimetre (a side longer than the other two together, or a negative distance);
// a smaller excess counts as a flat triangle. A zero distance raises division by zero (11) or overflow (6).
bool resectionList(const std::array<double, 3>& X, const std::array<double, 3>& Y,
                   const std::array<double, 3>& readings, const std::array<double, 3>& distances, bool threePoint,
                   std::vector<std::string>& lines);
