// The clothoid: the series of the reference tables up to a tangent angle of 2
// radians, the exact clothoid beyond, and the derivatives a search for a foot
// or a crossing steps with. Exact values come from exact_clothoid.h, an
// independent quadrature.

#include "core/runtime_error.h"
#include "exact_clothoid.h"
#include "road/KurosoidoTen.h"
#include "road/bas_RD_Curve.h"
#include "road/clothoid_curvature.h"
#include "road/clothoid_integral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Half a unit of the sixth decimal of the reference values.
constexpr double kSixDecimals = 5e-7;

struct Local {
    double x, y, tau, S0;
};

Local curve(double A, double L)
{
    Local c{-1, -1, -1, -1};
    bas_RD_Curve(A, L, c.x, c.y, c.tau, c.S0);
    return c;
}

TEST(bas_RD_Curve, ReferenceValues)
{
    struct Case {
        const char* name;
        double A, L;
        Local expected;
    };
    const Case cases[] = {
        {"A 100, L 50", 100, 50, {49.921931, 2.081009, 0.125, 49.965286}},
        {"A 100, L 100", 100, 100, {97.528769, 16.371405, 0.5, 98.893294}},
        // The series itself at its last angle, 0.04 mm from the exact clothoid.
        {"A 60, L 120 (tau 2)", 60, 120, {80.111581, 59.857417, 2.0, 100.003879}},
        {"negative parameter", -100, 50, {49.921931, 2.081009, 0.125, 49.965286}},
        {"behind the KA", 100, -50, {-49.921931, -2.081009, 0.125, 49.965286}},
        {"at the KA", 100, 0, {0, 0, 0, 0}},
        {"closer to the KA than 1e-10", 100, 1e-11, {0, 0, 0, 0}},
        {"closer behind the KA", 100, -1e-11, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Local r = curve(c.A, c.L);
        EXPECT_NEAR(r.x, c.expected.x, kSixDecimals) << c.name;
        EXPECT_NEAR(r.y, c.expected.y, kSixDecimals) << c.name;
        EXPECT_NEAR(r.tau, c.expected.tau, 1e-15) << c.name;
        EXPECT_NEAR(r.S0, c.expected.S0, kSixDecimals) << c.name;
    }
}

TEST(bas_RD_Curve, ParameterZeroIsADivisionByZero)
{
    try {
        curve(0, 50);
        FAIL() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), RuntimeError::DivisionByZero);
    }
    EXPECT_EQ(curve(0, 1e-11).x, 0.0);
}

// Fault: beyond tau = 2 the six-term series drifts off the clothoid (A 100:
// 1.8 cm at L 250, 1.7 m at L 300, 2.0 km at L 400), and nothing stopped a
// point from being asked there. The clothoid is now exact at any length.
TEST(bas_RD_Curve, ExactBeyondTheSeries)
{
    struct Case {
        double A, L;
    };
    const Case cases[] = {{100, 200.001}, {100, 250}, {100, 300}, {100, 400}, {100, -400},
                          {60, 300}, {35, 1000}, {1, 20}};
    for (const Case& c : cases) {
        long double x = 0, y = 0;
        exactClothoid(c.A, c.L, x, y);
        const Local r = curve(c.A, c.L);
        const double tolerance = 1e-13 * std::fabs(c.L);
        EXPECT_NEAR(r.x, static_cast<double>(x), tolerance) << "A " << c.A << ", L " << c.L;
        EXPECT_NEAR(r.y, static_cast<double>(y), tolerance) << "A " << c.A << ", L " << c.L;
        EXPECT_NEAR(r.S0, static_cast<double>(std::hypot(x, y)), tolerance) << "A " << c.A << ", L " << c.L;
    }
}

// Within the series, its error stays below 4e-7 of the length: the exact
// clothoid takes over at tau = 2 with a step no larger.
TEST(bas_RD_Curve, SeriesCloseToTheClothoidUpToItsLimit)
{
    for (const double tau : {0.125, 1.0, 1.5, 2.0}) {
        const double A = 100, L = A * std::sqrt(2 * tau);
        long double x = 0, y = 0;
        exactClothoid(A, L, x, y);
        const Local r = curve(A, L);
        EXPECT_NEAR(r.x, static_cast<double>(x), 4e-7 * L) << "tau " << tau;
        EXPECT_NEAR(r.y, static_cast<double>(y), 4e-7 * L) << "tau " << tau;
    }
}

// A clothoid wound far round curls in towards its asymptotic point
// (A·√π/2, A·√π/2), at a distance close to its radius A²/L.
TEST(bas_RD_Curve, WoundFarRoundApproachesTheAsymptoticPoint)
{
    const double A = 10;
    const double centre = A * std::sqrt(std::numbers::pi) / 2;
    for (const double L : {1e3, 1e5, 1e7, 1e9}) {
        const Local r = curve(A, L);
        const double radius = A * A / L;
        EXPECT_NEAR(std::hypot(r.x - centre, r.y - centre), radius, 0.01 * radius) << "L " << L;
    }
}

TEST(clothoidIntegral, AgreesWithTheQuadrature)
{
    // Either side of the change from the power series to the continued fraction.
    for (const double tau : {0.0, 0.5, 2.0, 3.999, 4.0, 4.001, 7.5, 30.0, 200.0}) {
        const double L = 1000;
        const double A = L / std::sqrt(2 * tau);
        long double x = L, y = 0;
        if (tau > 0)
            exactClothoid(A, L, x, y);
        double c = 0, s = 0;
        clothoidIntegral(tau, c, s);
        EXPECT_NEAR(c, static_cast<double>(x / L), 2e-15) << "tau " << tau;
        EXPECT_NEAR(s, static_cast<double>(y / L), 2e-15) << "tau " << tau;
    }
}

struct Point {
    double X, Y, T;
};

Point clothoidPoint(double A, int s, double T, double dL, Chord chord)
{
    Point p{-1, -1, -1};
    KurosoidoTen(A, s, 1000, 2000, T, dL, chord, p.X, p.Y, p.T);
    return p;
}

TEST(KurosoidoTen, ReferenceValues)
{
    struct Case {
        const char* name;
        double A;
        int s;
        double dL;
        Chord chord;
        Point expected;
    };
    const Case cases[] = {
        {"right", 100, 1, 50, Chord::Signed, {1042.193156, 2026.763173, 37.161972}},
        {"left", -100, -1, 50, Chord::Signed, {1044.274166, 2023.158759, 22.838028}},
        {"signed, behind the KA", 100, 1, -50, Chord::Signed, {957.806844, 1973.236827, 37.161972}},
        {"unsigned, behind the KA", 100, 1, -50, Chord::Unsigned, {1042.193156, 2026.763173, 37.161972}},
        {"unsigned, ahead", 100, 1, 50, Chord::Unsigned, {1042.193156, 2026.763173, 37.161972}},
        {"at the KA", 100, 1, 1e-11, Chord::Signed, {1000, 2000, 30}},
    };
    for (const Case& c : cases) {
        const Point p = clothoidPoint(c.A, c.s, 30, c.dL, c.chord);
        EXPECT_NEAR(p.X, c.expected.X, kSixDecimals) << c.name;
        EXPECT_NEAR(p.Y, c.expected.Y, kSixDecimals) << c.name;
        EXPECT_NEAR(p.T, c.expected.T, kSixDecimals) << c.name;
    }
}

// The point and its tangent against the exact clothoid, both turning sides,
// both sides of the KA, within the series and beyond it (A 100 from KA (1000,
// 2000) at 30°: the series put the point 1.8 cm off at 250, 1.7 m at 300 and
// 2.0 km at 400).
TEST(KurosoidoTen, OnTheExactClothoid)
{
    struct Case {
        double A;
        int s;
        double T, dL;
    };
    const Case cases[] = {
        {100, 1, 30, 50},    {100, -1, 30, 80},   {250, 1, 317.5, -120}, {250, -1, 0.25, -60},
        {100, 1, 30, 250},   {100, 1, 30, 300},   {100, 1, 30, 400},     {100, -1, 30, -400},
        {40, 1, 200, 180.5}, {40, -1, 359.9, 95},
    };
    for (const Case& c : cases) {
        const Point p = clothoidPoint(c.A, c.s, c.T, c.dL, Chord::Signed);
        const ExactPoint e = exactClothoidPoint(c.A, c.s, 1000, 2000, c.T, c.dL);
        // The series' own error within its range, 1e-12 of the length in these cases.
        const double tolerance = 1e-9 + 1e-12 * std::fabs(c.dL);
        EXPECT_NEAR(p.X, static_cast<double>(e.X), tolerance) << "A " << c.A << ", dL " << c.dL;
        EXPECT_NEAR(p.Y, static_cast<double>(e.Y), tolerance) << "A " << c.A << ", dL " << c.dL;
        const double turn = std::remainder(p.T - static_cast<double>(e.T), 360.0);
        EXPECT_NEAR(turn, 0.0, 1e-9) << "A " << c.A << ", dL " << c.dL;
        EXPECT_TRUE(p.T >= 0 && p.T < 360) << p.T;
    }
}

// What a Newton search takes for granted in the signed chord mode: the point
// moves along its tangent Tp as the length grows, and Tp turns at the rate of
// clothoidCurvature, behind the KA, within the series and beyond it.
TEST(KurosoidoTen, MovesAlongItsTangentAndTurnsByItsCurvature)
{
    const double A = 80, h = 1e-4;
    for (const int s : {1, -1}) {
        for (const double L : {-130.0, -20.0, 0.0, 40.0, 112.0, 170.0, 400.0}) {
            const Point before = clothoidPoint(A, s, 30, L - h, Chord::Signed);
            const Point at = clothoidPoint(A, s, 30, L, Chord::Signed);
            const Point after = clothoidPoint(A, s, 30, L + h, Chord::Signed);
            const double t = at.T / 57.2957795130823;
            EXPECT_NEAR((after.X - before.X) / (2 * h), std::cos(t), 1e-6) << "s " << s << ", L " << L;
            EXPECT_NEAR((after.Y - before.Y) / (2 * h), std::sin(t), 1e-6) << "s " << s << ", L " << L;
            const double turning = std::remainder(after.T - before.T, 360.0) / 57.2957795130823 / (2 * h);
            EXPECT_NEAR(turning, clothoidCurvature(A, s, L), 1e-9) << "s " << s << ", L " << L;
        }
    }
}

TEST(clothoidRadius, KeepsTheTurningSignOnBothSidesOfTheKA)
{
    EXPECT_DOUBLE_EQ(clothoidRadius(100, 1, 50), 200);
    EXPECT_DOUBLE_EQ(clothoidRadius(100, 1, -50), 200);
    EXPECT_DOUBLE_EQ(clothoidRadius(-100, -1, 50), -200);
    EXPECT_DOUBLE_EQ(clothoidRadius(-100, -1, -50), -200);
}

TEST(clothoidRadius, AtTheKAIsARunTimeError)
{
    struct Case {
        double A;
        RuntimeError::Number number;
    };
    for (const Case c : {Case{100, RuntimeError::DivisionByZero}, Case{0, RuntimeError::Overflow}}) {
        try {
            clothoidRadius(c.A, 1, 0);
            ADD_FAILURE() << "no run-time error for A " << c.A;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number) << "A " << c.A;
        }
    }
}

} // namespace
