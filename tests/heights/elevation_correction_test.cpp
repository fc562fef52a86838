// The reduction of observed vertical angles to the line of the distance meter.
// Independent check: the stations drawn to scale, station 1's ground at the
// origin; the sight line from the theodolite meets the target at a distance L
// that puts the reflector exactly D from the distance meter (a quadratic in
// L), and the distance line's angle and the height difference are read off
// the drawing.

#include "core/runtime_error.h"
#include "heights/curvature_refraction.h"
#include "heights/elevation_correction.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr double kSecond = 1.0 / 3600;

struct Drawn {
    double V;  // angle of the distance line, degrees
    double dh; // height of the far station's ground over the near one's, metres
};

// The near station has the theodolite at height i and the instrument of the
// distance line at height near; the far station the target at f and the other
// instrument at far. The sight line rises at V.
Drawn drawn(double i, double near, double D, double V, double f, double far)
{
    const double ux = std::cos(V * kDeg), uy = std::sin(V * kDeg);
    const double e = i - near + far - f; // far instrument over near one, less the sight line's rise
    // |L u + (0, e)| = D with L > 0.
    const double L = -e * uy + std::sqrt(e * e * uy * uy - (e * e - D * D));
    const double rx = L * ux, ry = i + L * uy - f + far; // the far instrument
    return {std::atan2(ry - near, rx) / kDeg, ry - far};
}

TEST(KouteiHosei, AgreesWithTheStationsDrawnToScale)
{
    struct Case {
        const char* name;
        double g, m, D, iNear, fFar, V;
    } const cases[] = {
        {"the worked example, side 1", 1.5, 1.6, 500, 1.4, 1.8, 5.0730555555555556},
        {"a short steep sight", 1.45, 1.3, 35.5, 1.62, 2.9, 28.25},
        {"looking down", 1.55, 1.5, 812.25, 1.48, 1.2, -3.5},
        {"heights that balance: no correction", 1.5, 1.5, 120, 1.5, 1.5, 10},
    };
    for (const auto& c : cases) {
        // Side 1 stands at the distance meter, side 2 at the reflector: the
        // same drawing with the two instruments' heights exchanged.
        KouteiSide one, two;
        KouteiHosei1(c.g, c.m, c.D, c.iNear, c.fFar, c.V, one);
        KouteiHosei2(c.m, c.g, c.D, c.iNear, c.fFar, c.V, two);
        const Drawn d1 = drawn(c.iNear, c.g, c.D, c.V, c.fFar, c.m);
        const double K = c.D * c.D * 0.867 / 2 / 6370000;
        for (const KouteiSide& side : {one, two}) {
            EXPECT_NEAR(side.V, d1.V, 1e-9) << c.name;
            EXPECT_NEAR(side.x, d1.V - c.V, 1e-9) << c.name;
            EXPECT_NEAR(side.dh, d1.dh + K, 1e-8) << c.name;
        }
    }
}

TEST(KouteiHosei, TheWorkedExampleToTheWholeSecond)
{
    struct Case {
        const char* name;
        bool side1;
        double i, f, V;  // V in degrees
        double x, Vc, dh; // x and V' in seconds
    } const cases[] = {
        {"side 1", true, 1.4, 1.8, 5 + 4 * kSecond * 60 + 23 * kSecond, -123, 5 * 3600 + 2 * 60 + 20, 43.832},
        {"side 2", false, 1.45, 1.2, -(5 + 4 * kSecond * 60 + 23 * kSecond), 62, -(5 * 3600 + 3 * 60 + 21),
         -43.947},
    };
    for (const auto& c : cases) {
        KouteiSide side;
        if (c.side1)
            KouteiHosei1(1.5, 1.6, 500, c.i, c.f, c.V, side);
        else
            KouteiHosei2(1.5, 1.6, 500, c.i, c.f, c.V, side);
        EXPECT_EQ(std::lround(side.x * 3600), c.x) << c.name;
        EXPECT_EQ(std::lround(side.V * 3600), c.Vc) << c.name;
        EXPECT_NEAR(side.dh, c.dh, 0.0005) << c.name;
    }
}

TEST(KouteiHosei, ImpossibleGeometryRaisesTheRunTimeErrors)
{
    struct Case {
        const char* name;
        double D, i, f;
        RuntimeError::Number number;
    } const cases[] = {
        {"no distance", 0, 1.4, 1.8, RuntimeError::DivisionByZero},
        {"no distance, heights that balance: 0 / 0", 0, 1.5, 1.6, RuntimeError::Overflow},
        {"the offset as long as the distance", 0.5, 2.0, 1.6, RuntimeError::DivisionByZero},
        {"the offset longer than the distance", 0.3, 2.0, 1.6, RuntimeError::InvalidArgument},
        {"beyond the double range", 1e200, 1.4, 1.8, RuntimeError::Overflow},
    };
    for (const auto& c : cases) {
        KouteiSide side{-1, -1, -1};
        try {
            KouteiHosei1(1.5, 1.6, c.D, c.i, c.f, 0, side);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number) << c.name;
        }
        EXPECT_EQ(side.x, -1) << c.name;
    }
}

TEST(curvatureRefraction, HalfTheSquareOverTheEarthRadiusLessRefraction)
{
    EXPECT_NEAR(curvatureRefraction(500), 0.0170133, 1e-7);
    EXPECT_NEAR(curvatureRefraction(1500), 0.1531201, 1e-7);
    EXPECT_EQ(curvatureRefraction(-100), curvatureRefraction(100));
    EXPECT_THROW(curvatureRefraction(1e300), RuntimeError);
}

} // namespace
