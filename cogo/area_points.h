#pragma once
#include "cogo/plane_point.h"

#include <string>
#include <vector>

// A row of the coordinate area grid as typed: the station name, X and Y.
struct AreaRow {
    std::string name, X, Y;
};

// What reading the rows found, in the order of the checks.
enum class AreaCheck {
    Passed,
    CoordinateMissing, // "n 行目の座標が入力されていません。"
    FewerThanThree,    // "測点が３点未満です。"
};

// The points of rows, in order, up to the first row whose three cells hold only blanks: X and Y by the
// field-number reading. A row before it with an X or a Y of blanks only is CoordinateMissing (row counts from 1);
// fewer than three points are FewerThanThree. points holds the rows read before a failed check.
AreaCheck areaPoints(const std::vector<AreaRow>& rows, std::vector<PlanePoint>& points, int& row);
