// The intersection geometry of the line-intersection screens. Expected zone
// coordinates come from intersection_reference.py (implicit line equations,
// 40 digits), an independent method.

#include "cogo/sub_3Ten_1Hou.h"
#include "cogo/sub_3Ten_Hei.h"
#include "cogo/sub_3Ten_Tyoku.h"
#include "core/runtime_error.h"
#include "core/sub_Kouten_2.h"
#include "core/sub_Kouten_4.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row: the name, the operation on the row's inputs, and what it must give.
struct Case {
    const char* name;
    std::function<void(double&, double&, bool&)> run;
    bool meet;
    double X, Y;
};

// Below a thousandth of the last of 6 decimals.
constexpr double kTolerance = 1e-9;

void expectCases(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        double X = -1, Y = -1;
        bool meet = !c.meet;
        c.run(X, Y, meet);
        EXPECT_EQ(meet, c.meet) << c.name;
        EXPECT_NEAR(X, c.X, kTolerance) << c.name;
        EXPECT_NEAR(Y, c.Y, kTolerance) << c.name;
    }
}

auto twoDirections(double X1, double Y1, double T1, double X2, double Y2, double T2)
{
    return [=](double& X, double& Y, bool& meet) { sub_Kouten_2(X1, Y1, T1, X2, Y2, T2, X, Y, meet); };
}

auto lineAndDirection(double X1, double Y1, double X2, double Y2, double X3, double Y3, double T3)
{
    return [=](double& X, double& Y, bool& meet) { sub_3Ten_1Hou(X1, Y1, X2, Y2, X3, Y3, T3, X, Y, meet); };
}

auto perpendicularFoot(double X1, double Y1, double X2, double Y2, double X3, double Y3)
{
    return [=](double& X, double& Y, bool& meet) { sub_3Ten_Tyoku(X1, Y1, X2, Y2, X3, Y3, X, Y, meet); };
}

auto fourPoints(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4)
{
    return [=](double& X, double& Y, bool& meet) { sub_Kouten_4(X1, Y1, X2, Y2, X3, Y3, X4, Y4, X, Y, meet); };
}

auto parallels(double X1, double Y1, double W1, double X2, double Y2, double X3, double Y3, double W2)
{
    return [=](double& X, double& Y, bool& meet) { sub_3Ten_Hei(X1, Y1, W1, X2, Y2, X3, Y3, W2, X, Y, meet); };
}

TEST(sub_Kouten_2, TwoPointsTwoDirections)
{
    expectCases({
        {"45 and 135", twoDirections(0, 0, 45, 0, 10, 135), true, 5, 5},
        // Fault: a meeting at the origin was taken for "no intersection".
        {"meeting at the origin", twoDirections(-10, -10, 45, -10, 10, 135), true, 0, 0},
        {"reversed direction is parallel", twoDirections(0, 0, 45, 5, 0, 225), false, 0, 0},
        {"zone coordinates", twoDirections(-34567.123, 12345.678, 47.25, -34000.456, 12800.789, 200.5), true,
         -34223.515540939526, 12717.390455029797},
    });
}

TEST(sub_3Ten_1Hou, LineThroughTwoPointsAndADirection)
{
    expectCases({
        {"south-east from the third point", lineAndDirection(0, 0, 10, 0, 5, 5, 315), true, 10, 0},
        // Fault: a meeting at the origin was taken for "no intersection".
        {"meeting at the origin", lineAndDirection(-10, -10, 10, 10, -10, 10, 135), true, 0, 0},
        // Fault: coincident points 1 and 2 gave a line through them parallel to the X axis.
        {"points 1 and 2 coincide", lineAndDirection(3, 4, 3, 4, 0, 10, 90), false, 0, 0},
        {"parallel", lineAndDirection(0, 0, 10, 10, 0, 5, 45), false, 0, 0},
        {"zone coordinates",
         lineAndDirection(-34567.123, 12345.678, -34012.345, 12987.654, -34400.111, 12900.222, 95.125), true,
         -34370.755234849764, 12572.910140423895},
    });
}

TEST(sub_3Ten_Tyoku, PerpendicularFoot)
{
    expectCases({
        {"foot on the X axis", perpendicularFoot(0, 0, 10, 0, 5, 7), true, 5, 0},
        // Fault: a foot at the origin was taken for "no intersection".
        {"foot at the origin", perpendicularFoot(-10, 0, 10, 0, 0, 7), true, 0, 0},
        // Fault: coincident points 1 and 2 gave the foot on a line parallel to the X axis.
        {"points 1 and 2 coincide", perpendicularFoot(3, 4, 3, 4, 0, 10), false, 0, 0},
        {"apex on the line", perpendicularFoot(0, 0, 10, 20, 2, 4), true, 2, 4},
        {"zone coordinates",
         perpendicularFoot(-34567.123, 12345.678, -34012.345, 12987.654, -34400.111, 12900.222), true,
         -34221.378045018807, 12745.765896814594},
    });
}

TEST(sub_Kouten_4, TwoLinesByTwoPoints)
{
    expectCases({
        {"crossing diagonals", fourPoints(0, 0, 10, 10, 0, 10, 10, 0), true, 5, 5},
        // Fault: a meeting at the origin was taken for "no intersection".
        {"meeting at the origin", fourPoints(-10, -10, 10, 10, -10, 10, 10, -10), true, 0, 0},
        // Fault: coincident points 1 and 2 gave a point on line 3-4 as if 1-2 ran along the Y axis.
        {"points 1 and 2 coincide", fourPoints(2, 3, 2, 3, 0, 0, 10, 10), false, 0, 0},
        // Fault: coincident points 3 and 4 gave a point on line 1-2.
        {"points 3 and 4 coincide", fourPoints(0, 0, 10, 10, 4, -3, 4, -3), false, 0, 0},
        {"parallel", fourPoints(0, 0, 10, 10, 0, 5, 10, 15), false, 0, 0},
        {"zone coordinates",
         fourPoints(-34567.123, 12345.678, -34012.345, 12987.654, -34400.111, 12900.222, -34300.999, 12500.333),
         true, -34330.525293849622, 12619.463278081675},
    });
}

TEST(sub_3Ten_Hei, CornerOfTheParallels)
{
    expectCases({
        {"offsets to the right", parallels(0, 0, 10, 100, 0, 100, 100, 10), true, 90, 10},
        {"offsets to the left", parallels(0, 0, -10, 100, 0, 100, 100, -10), true, 110, -10},
        {"no offsets give point 2", parallels(0, 0, 0, 100, 0, 100, 100, 0), true, 100, 0},
        {"collinear points", parallels(0, 0, 10, 100, 0, 200, 0, 10), false, 0, 0},
        // Fault: a corner at the origin was taken for "no intersection".
        {"corner at the origin", parallels(-100, -10, 10, 10, -10, 10, 90, 10), true, 0, 0},
        // Fault: coincident consecutive points gave a corner on a leg parallel to the X axis.
        {"points 1 and 2 coincide", parallels(5, 5, 10, 5, 5, 100, 100, 10), false, 0, 0},
        {"points 2 and 3 coincide", parallels(0, 0, 10, 100, 0, 100, 0, 10), false, 0, 0},
        {"zone coordinates",
         parallels(-34567.123, 12345.678, 2.5, -34012.345, 12987.654, -33800.5, 12700.25, -3.75), true,
         -34016.380139595219, 12986.808125888822},
    });
}

TEST(Intersections, CoordinatesBeyondTheDoubleRangeOverflow)
{
    const struct {
        const char* name;
        std::function<void(double&, double&, bool&)> run;
    } cases[] = {
        {"two directions", twoDirections(-1e308, 0, 0, 1e308, 0, 90)},
        {"line and direction", lineAndDirection(-1e308, 0, 1e308, 1, 0, 0, 90)},
        {"perpendicular foot", perpendicularFoot(0, -1e308, 1, 1e308, 0, 0)},
        {"four points", fourPoints(0, 0, 1, 1, 1e308, 1e308, 1e308, -1e308)},
        {"parallels, leg 1-2", parallels(-1e308, 0, 0, 1e308, 0, 1e308, 10, 0)},
        {"parallels, offset point", parallels(0, 0, 0, 10, 0, 10, 1e308, 1e308)},
    };
    for (const auto& c : cases) {
        double X = 0, Y = 0;
        bool meet = false;
        EXPECT_THROW(c.run(X, Y, meet), RuntimeError) << c.name;
    }
}

} // namespace
