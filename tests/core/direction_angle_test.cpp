// Direction angles brought into 0 <= T < 360.
#include "core/direction_angle.h"

#include <gtest/gtest.h>

namespace {

TEST(directionAngle, OneTurnIntoTheRange)
{
    struct Case {
        const char* name;
        double in, out;
    } const cases[] = {
        {"inside", 123.456, 123.456},
        {"zero", 0.0, 0.0},
        {"just below a turn", 359.999999, 359.999999},
        {"a little negative", -0.5, 359.5},
        {"a whole turn", 360.0, 0.0},
        {"past a turn", 540.0, 180.0},
        {"minus a turn", -360.0, 0.0},
        // -1e-15 + 360 rounds to 360, which must still come back to 0.
        {"below zero by less than the spacing at 360", -1e-15, 0.0},
        // One turn only: corrections and reversals never move further.
        {"two turns out", 725.0, 365.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(directionAngle(c.in), c.out) << c.name;
}

} // namespace
