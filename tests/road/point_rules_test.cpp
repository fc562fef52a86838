// The point-on-element rules of the straight and the circular curve, and the
// point of a base point's element at the chainages the intermediate-point
// screen is checked with. Exact arcs come from exact_clothoid.h.

#include "core/runtime_error.h"
#include "exact_clothoid.h"
#include "road/KitenYouso.h"
#include "road/TankyokuTen.h"
#include "road/TyokusenTen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Point {
    double X, Y, T;
};

Point arcPoint(double R, double X0, double Y0, double T, double dL)
{
    Point p{-1, -1, -1};
    TankyokuTen(R, X0, Y0, T, dL, p.X, p.Y, p.T);
    return p;
}

TEST(TankyokuTen, ReferenceValues)
{
    struct Case {
        const char* name;
        double R, T, dL;
        Point expected;
    };
    const Case cases[] = {
        {"right-hand", 100, 0, 10, {9.983342, 0.499583, 5.729578}},
        {"left-hand wraps below 0", -100, 0, 10, {9.983342, -0.499583, 354.270422}},
        {"at the BC", 100, 0, 0, {0, 0, 0}},
        {"at the BC, direction brought into 0-360", 100, 400, 0, {0, 0, 40}},
        {"at the BC of a left-hand curve, negative direction", -100, -30, 0, {0, 0, 330}},
    };
    for (const Case& c : cases) {
        const Point p = arcPoint(c.R, 0, 0, c.T, c.dL);
        EXPECT_NEAR(p.X, c.expected.X, 5e-7) << c.name;
        EXPECT_NEAR(p.Y, c.expected.Y, 5e-7) << c.name;
        EXPECT_NEAR(p.T, c.expected.T, 5e-7) << c.name;
    }
}

// On the exact arc, both turning sides, ahead of the BC and behind it, and
// round more than one turn. Fault: a direction that turned more than once
// round (an arc longer than its circle) stayed beyond 360°.
TEST(TankyokuTen, OnTheExactArc)
{
    struct Case {
        double R, T, dL;
    };
    const Case cases[] = {{200, 30, 50},   {-200, 30, 50},   {200, 30, -50},      {-200, 30, -50},
                          {35.5, 359, 80}, {-35.5, 1, 80},   {100, 10, 3 * 628.3 + 10}, {-100, 10, -5000}};
    for (const Case& c : cases) {
        const Point p = arcPoint(c.R, 1000, 2000, c.T, c.dL);
        const ExactPoint e = exactArcPoint(c.R, 1000, 2000, c.T, c.dL);
        EXPECT_NEAR(p.X, static_cast<double>(e.X), 1e-9) << "R " << c.R << ", dL " << c.dL;
        EXPECT_NEAR(p.Y, static_cast<double>(e.Y), 1e-9) << "R " << c.R << ", dL " << c.dL;
        EXPECT_NEAR(std::remainder(p.T - static_cast<double>(e.T), 360.0), 0.0, 1e-9) << "R " << c.R;
        EXPECT_TRUE(p.T >= 0 && p.T < 360) << "R " << c.R << ", dL " << c.dL << ": " << p.T;
    }
}

TEST(TankyokuTen, RadiusZeroIsARunTimeError)
{
    struct Case {
        double dL;
        RuntimeError::Number number;
    };
    for (const Case c : {Case{10, RuntimeError::DivisionByZero}, Case{0, RuntimeError::Overflow}}) {
        try {
            arcPoint(0, 0, 0, 0, c.dL);
            ADD_FAILURE() << "no run-time error for dL " << c.dL;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number) << "dL " << c.dL;
        }
    }
}

TEST(TyokusenTen, KeepsTheDirectionAsItCame)
{
    Point p{};
    TyokusenTen(1000, 2000, 400, 50, p.X, p.Y, p.T);
    EXPECT_EQ(p.T, 400);
    EXPECT_NEAR(p.X, 1000 + 50 * std::cos(40 / 57.2957795130823), 1e-9);
    EXPECT_NEAR(p.Y, 2000 + 50 * std::sin(40 / 57.2957795130823), 1e-9);
}

// The base point at chainage 100, (1000, 2000), 30°, and the point 50 m
// ahead or behind, on each kind of element, to 3 decimals.
TEST(elementPoint, EachKindFromItsBasePoint)
{
    struct Case {
        const char* name;
        Youso kind;
        double R, dL;
        Point expected;
    };
    const Case cases[] = {
        {"straight ahead", Youso::Tyokusen, 0, 50, {1043.301, 2025.000, 30}},
        {"straight behind", Youso::Tyokusen, 0, -50, {956.699, 1975.000, 30}},
        {"right-hand curve", Youso::Tankyoku, 200, 50, {1039.743, 2030.125, 44.323945}},
        {"left-hand curve", Youso::Tankyoku, -200, 50, {1045.960, 2019.356, 15.676055}},
        {"right-hand curve behind", Youso::Tankyoku, 200, -50, {954.040, 1980.644, 15.676055}},
        {"right-hand clothoid", Youso::Kurosoido, 100, 50, {1042.193, 2026.763, 37.161972}},
        {"right-hand clothoid behind", Youso::Kurosoido, 100, -50, {957.807, 1973.237, 37.161972}},
        {"left-hand clothoid", Youso::Kurosoido, -100, 50, {1044.274, 2023.159, 22.838028}},
    };
    for (const Case& c : cases) {
        const KitenYouso base{c.kind, c.R, 100, 1000, 2000, 30};
        Point p{};
        elementPoint(base, c.dL, p.X, p.Y, p.T);
        EXPECT_NEAR(p.X, c.expected.X, 5e-4) << c.name;
        EXPECT_NEAR(p.Y, c.expected.Y, 5e-4) << c.name;
        EXPECT_NEAR(p.T, c.expected.T, 5e-7) << c.name;
    }
}

} // namespace
