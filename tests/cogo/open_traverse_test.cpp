// The legs of the open traverse: the new point from the station, back-sight,
// included angle and distance, and the back-sight carried to the next leg.
// Expected points: hand-worked where the angle is whole, else
// X = KX + S cos T, Y = KY + S sin T in 40 digits (mpmath), rounded to 3
// decimals.

#include "cogo/sub_OpenTrvBackSight.h"
#include "cogo/sub_OpenTrvLeg.h"
#include "core/runtime_error.h"

#include <gtest/gtest.h>

namespace {

TEST(sub_OpenTrvLeg, DirectionAndRoundedPoint)
{
    struct Case {
        const char* name;
        double KX, KY, BackT, A, S;
        double T, X, Y;
    } const cases[] = {
        {"east from the origin", 0, 0, 0, 90, 100, 90, 0, 100},
        {"a sum of 390 loses one turn", 0, 0, 300, 90, 100, 30, 86.603, 50},
        {"a sum of 360 is 0", 10, 20, 270, 90, 5, 0, 15, 20},
        {"a negative sum stays negative", 0, 0, 0, -0.5, 100, -0.5, 99.996, -0.873},
        {"rounded to 3 decimals", -34567.123, 12345.678, 123.456789, 201.5, 123.4567, 324.956789, -34466.047,
         12274.790},
    };
    for (const auto& c : cases) {
        double T = -1, X = -1, Y = -1;
        sub_OpenTrvLeg(c.KX, c.KY, c.BackT, c.A, c.S, T, X, Y);
        EXPECT_NEAR(T, c.T, 1e-12) << c.name;
        EXPECT_NEAR(X, c.X, 1e-9) << c.name;
        EXPECT_NEAR(Y, c.Y, 1e-9) << c.name;
    }
}

TEST(sub_OpenTrvLeg, OverflowLeavesTheOutputsAsTheyWere)
{
    struct Case {
        const char* name;
        double KX, S;
    } const cases[] = {
        {"beyond the double range", 1e308, 1e308},
        {"beyond the 32-bit integer of the rounding", 0, 3e9},
    };
    for (const auto& c : cases) {
        double T = -1, X = -1, Y = -1;
        EXPECT_THROW(sub_OpenTrvLeg(c.KX, 0, 0, 0, c.S, T, X, Y), RuntimeError) << c.name;
        EXPECT_EQ(T, -1) << c.name;
        EXPECT_EQ(X, -1) << c.name;
        EXPECT_EQ(Y, -1) << c.name;
    }
}

TEST(sub_OpenTrvBackSight, ReverseOfTheLastDirection)
{
    struct Case {
        const char* name;
        double T, BackT;
    } const cases[] = {
        {"east gives west", 90, 270},
        {"200 gives 20, not 380", 200, 20},
        {"180 gives 0", 180, 0},
        {"a negative direction", -0.5, 179.5},
    };
    for (const auto& c : cases) {
        double BackT = -1;
        sub_OpenTrvBackSight(c.T, BackT);
        EXPECT_EQ(BackT, c.BackT) << c.name;
    }
}

} // namespace
