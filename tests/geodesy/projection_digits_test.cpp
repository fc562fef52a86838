// The projection keeps its digits: the operations computed with per-zone
// constants and the sine recurrence agree with the series evaluated term by
// term as written (tests/geodesy/literal_projection) within 1e-9 m and 1e-12°
// on random points of every zone, and raise the same run-time errors.
#include "core/runtime_error.h"
#include "geodesy/sub_BL_XY.h"
#include "geodesy/sub_Genten.h"
#include "geodesy/sub_IdoSigo.h"
#include "geodesy/sub_SigoIdo.h"
#include "geodesy/sub_XY_BL.h"
#include "tests/geodesy/literal_projection.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr double kMetres = 1e-9;
constexpr double kDegrees = 1e-12;
// The convergence (degrees) and the scale factor are held to the same 1e-12.
constexpr double kPointsPerZone = 2000;

// The zones of the plane rectangular system, two six-degree zones and a negative number.
const int16_t kZones[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 53, 54, -3};

TEST(ProjectionDigits, LatitudeLongitudeToPlaneAsTheSeriesTermByTerm)
{
    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> offset(-1.0, 1.0);
    for (const int16_t zone : kZones) {
        double phi0 = 0, lambda0 = 0, m0 = 0;
        sub_Genten(zone, phi0, lambda0, m0);
        for (int i = 0; i < kPointsPerZone; ++i) {
            const double B = (zone >= 20 ? 35.0 : phi0) + 4.0 * offset(random);
            const double L = lambda0 + 3.0 * offset(random);
            double X = 0, Y = 0, gamma = 0, m = 0, Xr = 0, Yr = 0, gammar = 0, mr = 0;
            sub_BL_XY(zone, B, L, X, Y, gamma, m);
            literal::BL_XY(zone, B, L, Xr, Yr, gammar, mr);
            const auto where = testing::Message() << "zone " << zone << " B " << B << " L " << L;
            ASSERT_NEAR(X, Xr, kMetres) << where;
            ASSERT_NEAR(Y, Yr, kMetres) << where;
            ASSERT_NEAR(gamma, gammar, kDegrees) << where;
            ASSERT_NEAR(m, mr, kDegrees) << where;
        }
    }
}

TEST(ProjectionDigits, PlaneToLatitudeLongitudeAsTheSeriesTermByTerm)
{
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> northing(-400000.0, 400000.0), easting(-250000.0, 250000.0);
    for (const int16_t zone : kZones) {
        for (int i = 0; i < kPointsPerZone; ++i) {
            const double X = northing(random) + (zone >= 20 ? 3.9e6 : 0.0);
            const double Y = easting(random);
            double B = 0, L = 0, gamma = 0, m = 0, Br = 0, Lr = 0, gammar = 0, mr = 0;
            sub_XY_BL(zone, X, Y, B, L, gamma, m);
            literal::XY_BL(zone, X, Y, Br, Lr, gammar, mr);
            const auto where = testing::Message() << "zone " << zone << " X " << X << " Y " << Y;
            ASSERT_NEAR(B, Br, kDegrees) << where;
            ASSERT_NEAR(L, Lr, kDegrees) << where;
            ASSERT_NEAR(gamma, gammar, kDegrees) << where;
            ASSERT_NEAR(m, mr, kDegrees) << where;
        }
    }
}

// The arc and the footpoint alone, over the whole range of latitudes and far
// northings (relative tolerance there: an ulp of the arc is 2e-9 m beyond 8000 km).
TEST(ProjectionDigits, MeridianArcAndFootpointAsTheSeriesTermByTerm)
{
    for (double degrees = -180.0; degrees <= 180.0; degrees += 0.37) {
        const double phi = degrees / 57.2957795130823;
        double S = 0, Sr = 0;
        sub_IdoSigo(phi, S);
        literal::meridianArc(phi, Sr);
        ASSERT_NEAR(S, Sr, 4e-16 * std::fabs(Sr) + kMetres) << degrees;
    }
    for (double X = -3e8; X <= 3e8; X += 7.3e6) {
        double phi1 = 0, phi1r = 0;
        sub_SigoIdo(9, X, phi1);
        literal::footpoint(9, X, phi1r);
        ASSERT_NEAR(phi1, phi1r, 1e-15 * std::fabs(phi1r) + kDegrees) << X;
    }
}

// Each fault raises the run-time error the term-by-term series raises.
TEST(ProjectionDigits, SameRunTimeErrors)
{
    const auto numberOf = [](const std::function<void()>& computation) {
        try {
            computation();
        } catch (const RuntimeError& e) {
            return static_cast<int>(e.number());
        }
        return 0;
    };
    double a = 0, b = 0, c = 0, d = 0;
    struct Case {
        const char* name;
        std::function<void()> fast, literal;
    } const cases[] = {
        {"unsettled footpoint", [&] { sub_XY_BL(9, 1e13, 0, a, b, c, d); },
         [&] { literal::XY_BL(9, 1e13, 0, a, b, c, d); }},
        {"NaN northing", [&] { sub_XY_BL(9, std::nan(""), 0, a, b, c, d); },
         [&] { literal::XY_BL(9, std::nan(""), 0, a, b, c, d); }},
        {"longitude far off", [&] { sub_BL_XY(9, 35, 1e200, a, b, c, d); },
         [&] { literal::BL_XY(9, 35, 1e200, a, b, c, d); }},
        {"infinite latitude", [&] { sub_BL_XY(9, INFINITY, 139, a, b, c, d); },
         [&] { literal::BL_XY(9, INFINITY, 139, a, b, c, d); }},
    };
    for (const Case& fault : cases) {
        const int expected = numberOf(fault.literal);
        EXPECT_NE(expected, 0) << fault.name;
        EXPECT_EQ(numberOf(fault.fast), expected) << fault.name;
    }
}

} // namespace
