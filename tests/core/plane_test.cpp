#include "core/angle_text.h"
#include "core/runtime_error.h"
#include "core/sub_Gyaku.h"
#include "core/sub_Kouten_2.h"
#include "core/sub_Kouten_4.h"
#include "core/sub_Str_Hms.h"

#include <gtest/gtest.h>

namespace {

TEST(sub_Gyaku, DirectionsAndDistances)
{
    struct Case {
        const char* name;
        double dX, dY, T, S;
    } const cases[] = {
        {"coincident", 0, 0, 0, 0},
        {"within the coincidence threshold", 1e-14, -5e-14, 0, 0},
        {"east", 0, 5, 90, 5},
        {"west", 0, -5, 270, 5},
        {"south", -5, 0, 180, 5},
        {"north", 5, 0, 0, 5},
        {"first quadrant", 3, 4, 53.13010235415598, 5},
        {"second quadrant", -3, 4, 126.86989764584402, 5},
        {"third quadrant", -3, -4, 233.13010235415598, 5},
        {"fourth quadrant", 3, -4, 306.86989764584402, 5},
    };
    for (const auto& c : cases) {
        double T = -1, S = -1;
        sub_Gyaku(c.dX, c.dY, T, S);
        EXPECT_NEAR(T, c.T, 1e-9) << c.name;
        EXPECT_NEAR(S, c.S, 1e-12) << c.name;
    }
}

TEST(sub_Gyaku, StoredPiLeavesNorthWestJustBelow135)
{
    double T = 0, S = 0;
    sub_Gyaku(-1, 1, T, S);
    EXPECT_DOUBLE_EQ(T, 134.9999999999998);
    EXPECT_NE(T, 135.0);
    EXPECT_EQ(sub_Str_Hms(T), " 135  0  0");
}

TEST(sub_Gyaku, OverflowingDistanceIsAnError)
{
    double T = 0, S = 0;
    EXPECT_THROW(sub_Gyaku(1e200, 1e200, T, S), RuntimeError);
}

struct Kouten2Case {
    const char* name;
    double X1, Y1, T1, X2, Y2, T2;
    bool meet;
    double X, Y;
};

TEST(sub_Kouten_2, PointAndDirectionLines)
{
    const Kouten2Case cases[] = {
        {"first along the Y axis", 10, 0, 90, 0, 5, 0, true, 10, 5},
        {"second along the Y axis", 0, 5, 0, 10, 0, 270, true, 10, 5},
        {"general", 0, 0, 45, 0, 10, 135, true, 5, 5},
        {"reversed direction is parallel", 0, 0, 45, 5, 0, 225, false, 0, 0},
        {"both along the Y axis", 0, 0, 90, 5, 5, 270, false, 0, 0},
        {"a true meeting at the origin", 5, 0, 180, 0, 5, 270, true, 0, 0},
        // Fault: only 90 and 270 themselves were taken as the Y axis; -90 and 450 lost digits in the tangent.
        {"-90 and 450 along the Y axis", 100000, 20000, -90, 90000, 20005, 450, false, 0, 0},
        {"-90 against north", 100000.5, 20000, -90, 90000, 19999.25, 0, true, 100000.5, 19999.25},
        // Fault: lines 1e-10 degrees apart were parallel at 45 degrees but met 5.7e12 m away at 90.
        {"1e-10 degrees apart at 45", 0, 0, 45, 10, 0, 45.0000000001, false, 0, 0},
        {"1e-10 degrees apart at 90", 0, 0, 90, 10, 0, 90.0000000001, false, 0, 0},
        {"zone coordinates", -123456.789, 45678.901, 30, -123000.5, 46000.25, 300, true,
         -122975.42405125964, 45956.817182733699},
    };
    for (const auto& c : cases) {
        double X = -1, Y = -1;
        bool meet = !c.meet;
        sub_Kouten_2(c.X1, c.Y1, c.T1, c.X2, c.Y2, c.T2, X, Y, meet);
        EXPECT_EQ(meet, c.meet) << c.name;
        EXPECT_NEAR(X, c.X, 1e-9) << c.name;
        EXPECT_NEAR(Y, c.Y, 1e-9) << c.name;
    }
}

struct Kouten4Case {
    const char* name;
    double Xa, Ya, Xb, Yb, Xc, Yc, Xd, Yd;
    bool meet;
    double X, Y;
};

TEST(sub_Kouten_4, TwoPointLines)
{
    const Kouten4Case cases[] = {
        {"crossing diagonals", 0, 0, 10, 10, 0, 10, 10, 0, true, 5, 5},
        {"both along the Y axis", 0, 0, 0, 10, 5, 0, 5, 10, false, 0, 0},
        {"equal slopes", 0, 0, 10, 10, 0, 5, 10, 15, false, 0, 0},
        {"CD along the Y axis", 0, 0, 10, 10, 4, -3, 4, 8, true, 4, 4},
        {"AB along the Y axis", 2, 0, 2, 10, 0, 0, 10, 10, true, 2, 2},
        {"a true meeting at the origin", -1, -1, 1, 1, -1, 1, 1, -1, true, 0, 0},
        // Fault: the slope form lost the digits of a line nearly along the Y axis (Y 110.000000).
        {"near the Y axis", 100000, -50000, 100000.001, 150000, 99900, 10, 100100, 210, true, 100000.00025055,
         110.00025055000222},
        // Fault: two lines nearly along the Y axis met at 5 555.551.
        {"both near the Y axis", 100000, -50000, 100000.001, 150000, 100000, 0, 100000.003, 60000, true,
         100000.00027777778, 5555.555585497768},
        {"parallel at zone coordinates", -123456.789, 45678.901, -123356.789, 45778.901, -123456.789, 45688.901,
         -123356.789, 45788.901, false, 0, 0},
        // Fault: A = B gave a point on CD as if AB were a line along the Y axis.
        {"A and B coincide", 2, 3, 2, 3, 0, 0, 10, 10, false, 0, 0},
        {"C and D coincide", 0, 0, 10, 10, 4, -3, 4, -3, false, 0, 0},
    };
    for (const auto& c : cases) {
        double X = -1, Y = -1;
        bool meet = !c.meet;
        sub_Kouten_4(c.Xa, c.Ya, c.Xb, c.Yb, c.Xc, c.Yc, c.Xd, c.Yd, X, Y, meet);
        EXPECT_EQ(meet, c.meet) << c.name;
        EXPECT_NEAR(X, c.X, 1e-9) << c.name;
        EXPECT_NEAR(Y, c.Y, 1e-9) << c.name;
    }
}

TEST(sub_Kouten_4, CoordinatesBeyondTheDoubleRangeOverflow)
{
    double X = 0, Y = 0;
    bool meet = false;
    EXPECT_THROW(sub_Kouten_4(-1e308, 0, 1e308, 1, 0, 0, 1, 5, X, Y, meet), RuntimeError);
    EXPECT_THROW(sub_Kouten_4(0, 0, 1, 1, 1e308, 1e308, 1e308, -1e308, X, Y, meet), RuntimeError);
    // Fault: a line 1-2 finite in X and in Y but longer than the double range
    // was taken as parallel to every line, "no intersection".
    EXPECT_THROW(sub_Kouten_4(-1.5e308, -1.5e308, 0, 0, 0, 0, 1, -1, X, Y, meet), RuntimeError);
}

} // namespace
