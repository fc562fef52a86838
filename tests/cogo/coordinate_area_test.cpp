// The coordinate area: the points read from the rows of the grid, the area
// they enclose and whether their boundary crosses itself. Expected areas: the
// square by hand, the parcel far from the origin in exact rational arithmetic
// (Python fractions: 2592166921/1000000).

#include "cogo/area_points.h"
#include "cogo/boundary_crossing.h"
#include "cogo/coordinate_area.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Points = std::vector<PlanePoint>;

// Corners in order round a 100 by 100 square, area 10000.
const Points kSquare{{0, 0}, {0, 100}, {100, 100}, {100, 0}};

// Takes the points by value and returns them reversed, so every check runs in both directions of
// travel and the result must not depend on orientation.
Points reversed(Points p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// The far parcel's coordinates are near a million, yet its area must hold to 1e-8. The triangle's
// legs of 30 and 40 give 600, and two points or none give 0.
TEST(coordinateArea, AreaInEitherDirection)
{
    const Points farParcel{
        {-987654.321, 876543.219}, {-987600.007, 876600.5}, {-987580.25, 876580.75}, {-987620.5, 876520.125}};
    struct Case {
        const char* name;
        Points points;
        double area;
    } const cases[] = {
        {"the square", kSquare, 10000},
        {"a parcel far from the origin", farParcel, 2592.166921},
        {"a triangle", {{10, 10}, {10, 40}, {50, 10}}, 600},
        {"two points", {{0, 0}, {100, 100}}, 0},
        {"no point", {}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(coordinateArea(c.points), c.area, 1e-8) << c.name;
        EXPECT_NEAR(coordinateArea(reversed(c.points)), c.area, 1e-8) << c.name;
    }
}

// The boundary closes from the last point back to the first. Only sides that cross inside both
// count: a repeated point, two squares sharing a corner, a corner lying on another side and a side
// doubling back do not. In the figure of eight the side (0, 0)-(100, 100) crosses (100, 0)-(0,
// 100) at (50, 50).
TEST(boundaryCrosses, OnlySidesCrossingInsideBothCount)
{
    struct Case {
        const char* name;
        Points points;
        bool crosses;
    } const cases[] = {
        {"the square", kSquare, false},
        {"two corners swapped", {{0, 0}, {0, 100}, {100, 0}, {100, 100}}, true},
        {"the first point repeated at the end", {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}}, false},
        {"a corner typed twice", {{0, 0}, {0, 100}, {0, 100}, {100, 100}, {100, 0}}, false},
        {"two squares meeting at a corner", {{0, 0}, {0, 10}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {10, 0}},
         false},
        {"a corner on another side", {{0, 0}, {0, 100}, {50, 0}, {100, 0}, {100, -50}, {50, -50}, {50, 0}}, false},
        {"a side back along the one before", {{0, 0}, {0, 100}, {0, 50}, {100, 50}, {100, 0}}, false},
        {"a figure of eight", {{0, 0}, {100, 100}, {100, 0}, {0, 100}}, true},
        {"a loop crossing a far side", {{0, 0}, {0, 100}, {100, 100}, {100, 20}, {-20, 50}, {50, 0}}, true},
        {"three points", {{0, 0}, {0, 100}, {100, 100}}, false},
        // A corner 0.25 µm below a side 46 km long: touching in one direction
        // of travel, crossing in the other, until both took the same tolerance.
        {"a corner a hair off a long side",
         {{757923.84, 757935.405}, {757935.405, 757935.405}, {11.565, 0}, {-46820.352, 0.001}, {0.016, 0}},
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(boundaryCrosses(c.points), c.crosses) << c.name;
        EXPECT_EQ(boundaryCrosses(reversed(c.points)), c.crosses) << c.name;
    }
}

// Rows are read up to the first whose name, X and Y are all blank or whitespace. A name is
// optional, and X accepts space grouping ("1 000") and exponents ("1e3"). The reported row is
// counted from 1, and on a missing coordinate the points hold only the rows before it.
TEST(areaPoints, RowsUpToTheFirstEmptyOne)
{
    const AreaRow corner{"A", "0", "0"}, blank{"", "", ""};
    struct Case {
        const char* name;
        std::vector<AreaRow> rows;
        AreaCheck check;
        std::size_t points;
        int row; // the row of a missing coordinate
    } const cases[] = {
        {"three points", {corner, {"", "1", "0"}, {"C", "1 000", "1e3"}}, AreaCheck::Passed, 3, 0},
        {"an empty first row ends the list", {blank, corner, corner, corner}, AreaCheck::FewerThanThree, 0, 0},
        {"a row of blanks ends the list", {corner, corner, corner, {"  ", " ", "\t"}, corner}, AreaCheck::Passed, 3, 0},
        {"a name without coordinates", {corner, corner, {"P3", "", ""}, corner}, AreaCheck::CoordinateMissing, 2, 3},
        {"X without Y", {{"", "5", " "}, corner, corner}, AreaCheck::CoordinateMissing, 0, 1},
        {"two points", {corner, corner, blank, corner}, AreaCheck::FewerThanThree, 2, 0},
    };
    for (const auto& c : cases) {
        // The starting {9, 9} must be replaced, since every expected size leaves it out.
        Points points{{9, 9}};
        int row = -1;
        EXPECT_EQ(areaPoints(c.rows, points, row), c.check) << c.name;
        EXPECT_EQ(points.size(), c.points) << c.name;
        if (c.check == AreaCheck::CoordinateMissing) {
            EXPECT_EQ(row, c.row) << c.name;
        }
    }
    // The third row, "1 000" and "1e3", must read as 1000 for both X and Y.
    Points points;
    int row = 0;
    ASSERT_EQ(areaPoints({corner, {"", "1", "0"}, {"C", "1 000", "1e3"}}, points, row), AreaCheck::Passed);
    EXPECT_EQ(points[2].X, 1000);
    EXPECT_EQ(points[2].Y, 1000);
}

} // namespace
