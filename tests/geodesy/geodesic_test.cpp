// Geodesic length and azimuths: the reference cases to their published digits,
// GeographicLib's exact geodesic as an independent bound inside Japan, and the
// wrap of longitudes and azimuths.
#include "core/sub_Hr.h"
#include "geodesy/sub_Hoikaku.h"

#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct GeodesicCase {
    const char* name;
    double B1, L1, B2, L2; // d.mmss, as typed
    double S, A12, A21;    // m, degrees
};

// Lengths to 0.1 mm, azimuths to 1e-8°, as published. The 2 516 km case is the
// series' own value (an exact geodesic differs there): it brings every term of
// all three tables into play and so catches a slip in any of them.
constexpr GeodesicCase kReferenceCases[] = {
    {"identical points", 35, 139, 35, 139, 0, 0, 180},
    {"same meridian northward", 35, 139, 35.30, 139, 55472.5810, 0, 180},
    {"same meridian southward", 35.30, 139, 35, 139, 55472.5810, 180, 0},
    {"same parallel", 35, 139, 35, 139.30, 45644.0372, 89.85660528, 270.14339472},
    {"one degree both ways", 35, 139, 36, 140, 143321.5782, 38.98534585, 219.56608080},
    {"Tokyo bay to Osaka", 35.36, 139.42, 34.42, 135.30, 395483.2492, 256.59331208, 74.17449012},
    {"Okinawa to Hokkaido", 26, 127.30, 45.30, 141.54, 2516471.0507, 27.01703830, 215.58324418},
};

TEST(sub_Hoikaku, ReferenceCases)
{
    for (const auto& c : kReferenceCases) {
        double S = -1, A12 = -1, A21 = -1;
        sub_Hoikaku(dmmssToDegrees(c.B1), dmmssToDegrees(c.L1), dmmssToDegrees(c.B2), dmmssToDegrees(c.L2), S,
                    A12, A21);
        EXPECT_NEAR(S, c.S, 1e-4) << c.name;
        EXPECT_NEAR(A12, c.A12, 1e-8) << c.name;
        EXPECT_NEAR(A21, c.A21, 1e-8) << c.name;
    }
}

TEST(sub_Hoikaku, SouthernHemisphereMirrorsTheNorthern)
{
    double S = 0, A12 = 0, A21 = 0, Snorth = 0, A12north = 0, A21north = 0;
    sub_Hoikaku(-35, 139, -36, 140, S, A12, A21);
    sub_Hoikaku(35, 139, 36, 140, Snorth, A12north, A21north);
    EXPECT_NEAR(A12, 141.0147, 5e-5);
    EXPECT_NEAR(S, Snorth, 1e-6);
    EXPECT_NEAR(A12, 180 - A12north, 1e-9);
    EXPECT_NEAR(A21, 540 - A21north, 1e-9);
}

// GeographicLib's Inverse solves the geodesic to round-off; the series stay within
// 1 mm and 0.0001" of it up to 1 000 km between points in and around Japan.
TEST(sub_Hoikaku, AgreesWithExactGeodesicInsideJapan)
{
    const GeographicLib::Geodesic exact(6378137.0, 1 / 298.257222101);
    int compared = 0;
    for (double B1 = 24; B1 <= 46; B1 += 2)
        for (double L1 = 123; L1 <= 146; L1 += 2.3)
            for (double B2 = 24; B2 <= 46; B2 += 1.7)
                for (double L2 = 123; L2 <= 146; L2 += 1.9) {
                    double s12 = 0, azi1 = 0, azi2 = 0;
                    exact.Inverse(B1, L1, B2, L2, s12, azi1, azi2);
                    if (s12 < 1 || s12 > 1000e3) // the coincident pairs are a reference case
                        continue;
                    double S = 0, A12 = 0, A21 = 0;
                    sub_Hoikaku(B1, L1, B2, L2, S, A12, A21);
                    const auto where = testing::Message() << B1 << "/" << L1 << " to " << B2 << "/" << L2;
                    EXPECT_NEAR(S, s12, 1e-3) << where;
                    // GeographicLib gives the forward azimuth at point 2 in (-180, 180].
                    EXPECT_NEAR(std::remainder(A12 - azi1, 360.0), 0.0, 1e-4 / 3600) << where;
                    EXPECT_NEAR(std::remainder(A21 - (azi2 + 180), 360.0), 0.0, 1e-4 / 3600) << where;
                    ++compared;
                }
    EXPECT_GT(compared, 7000); // the grid really covers Japan
}

struct WrapCase {
    const char* name;
    double B1, L1, B2, L2; // decimal degrees
};

// Pairs across the 180° meridian (or given with longitudes a turn apart) are the
// short geodesic; both azimuths in [0, 360).
constexpr WrapCase kWrapCases[] = {
    // Longitude difference once taken the long way: 35/179.30 to 35/-179.30 gave 113 469 km.
    {"eastward across 180°", 35, 179.5, 35, -179.5},
    {"westward across 180°", 35, -179.5, 35, 179.5},
    {"south-westward across 180°", -20, -179.8, -21, 179.9},
    {"longitudes a turn apart", 35, 139, 36, 500},
    {"half a degree west of north", 35, 0.25, 35.5, -0.25},
};

TEST(sub_Hoikaku, ShortWayRoundAcrossTheAntimeridian)
{
    const GeographicLib::Geodesic exact(6378137.0, 1 / 298.257222101);
    for (const auto& c : kWrapCases) {
        double s12 = 0, azi1 = 0, azi2 = 0;
        exact.Inverse(c.B1, c.L1, c.B2, c.L2, s12, azi1, azi2);
        double S = 0, A12 = 0, A21 = 0;
        sub_Hoikaku(c.B1, c.L1, c.B2, c.L2, S, A12, A21);
        EXPECT_NEAR(S, s12, 1e-3) << c.name;
        EXPECT_NEAR(A12, std::fmod(azi1 + 360, 360.0), 1e-7) << c.name;
        EXPECT_NEAR(A21, std::fmod(azi2 + 180 + 360, 360.0), 1e-7) << c.name;
        EXPECT_TRUE(A12 >= 0 && A12 < 360 && A21 >= 0 && A21 < 360) << c.name;
    }
    double S = 0, A12 = 0, A21 = 0;
    sub_Hoikaku(35, dmmssToDegrees(179.30), 35, dmmssToDegrees(-179.30), S, A12, A21);
    EXPECT_NEAR(S, 91287.788, 5e-4);
}

} // namespace
