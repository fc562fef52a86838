// Geocentric coordinates both ways: the reference points, GeographicLib's
// Geocentric as an independent oracle, round trips up to the poles, points on and
// near the polar axis and near the centre, and coordinates too large for a latitude.
#include "core/sub_Hr.h"
#include "geodesy/geocentric_from_geodetic.h"
#include "geodesy/geodetic_from_geocentric.h"

#include <GeographicLib/Geocentric.hpp>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const GeographicLib::Geocentric kGrs80(6378137.0, 1 / 298.257222101);
constexpr double kSemiMinor = (1 - 1 / 298.257222101) * 6378137.0;

struct ReferencePoint {
    const char* name;
    double B, L, H; // signed degrees (south and west negative), m
    double X, Y, Z;
};

// The south-western point is the one the screen gets with 南緯 and 東経 for
// 33.48 / 151.12 typed; the third is given by its geocentric coordinates only.
const ReferencePoint kReferencePoints[] = {
    {"Japan", 35, 139, 100, -3947515.0672, 3431522.4952, 3637924.2669},
    {"southern hemisphere", -dmmssToDegrees(33.48), dmmssToDegrees(151.12), 0, -4649360.2476, 2556007.4258,
     -3528033.4841},
};

TEST(geocentricFromGeodetic, ReferencePoints)
{
    for (const auto& p : kReferencePoints) {
        double X = 0, Y = 0, Z = 0;
        geocentricFromGeodetic(p.B, p.L, p.H, X, Y, Z);
        EXPECT_NEAR(X, p.X, 1e-4) << p.name;
        EXPECT_NEAR(Y, p.Y, 1e-4) << p.name;
        EXPECT_NEAR(Z, p.Z, 1e-4) << p.name;

        double B = 0, L = 0, H = 0;
        ASSERT_EQ(geodeticFromGeocentric(p.X, p.Y, p.Z, B, L, H), GeodeticLatitude::Found) << p.name;
        EXPECT_NEAR(B, p.B, 1e-9) << p.name;
        EXPECT_NEAR(L, p.L, 1e-9) << p.name;
        EXPECT_NEAR(H, p.H, 1e-3) << p.name;
    }
}

struct InverseCase {
    const char* name;
    double X, Y, Z;
    double B, L, H; // degrees, m
    double tolerance; // degrees; the height to 1 mm
};

const InverseCase kInverseCases[] = {
    {"south-west of Greenwich", -3900000, -3400000, -3600000, -35.0124063, -138.9182489, -67963.429, 1e-7},
    // latitude and height of the next two from GeographicLib
    {"on the Y axis, east", 0, 3000000, 5000000, 59.2211573128, 90, -531437.594, 1e-9},
    {"on the Y axis, west", 0, -3000000, 5000000, 59.2211573128, -90, -531437.594, 1e-9},
    {"on the negative X axis", -6378137, 0, 0, 0, 180, 0, 1e-12},
    {"the centre, as empty fields", 0, 0, 0, 0, 0, 0, 0},
    {"within 1e-10 m of the centre", 0, 6.8e-87, 0, 0, 0, 0, 0},
    // Height near the axis lost its precision (1 mm off the axis gave h = -1.363 m).
    {"1 mm off the axis at the pole", 0.001, 0, kSemiMinor, 90, 0, 0, 1e-8},
    // A point on the axis kept latitude 0 and height P.
    {"on the axis above the north pole", 0, 0, kSemiMinor + 5, 90, 0, 5, 0},
    {"on the axis below the south pole", 0, 0, -7000000, -90, 0, 7000000 - kSemiMinor, 0},
    {"within 1e-10 m of the axis", 5e-11, 0, 100, 90, 0, 100 - kSemiMinor, 0},
};

TEST(geodeticFromGeocentric, ReferenceAndAxisCases)
{
    for (const auto& c : kInverseCases) {
        double B = -1, L = -1, H = -1;
        ASSERT_EQ(geodeticFromGeocentric(c.X, c.Y, c.Z, B, L, H), GeodeticLatitude::Found) << c.name;
        EXPECT_NEAR(B, c.B, c.tolerance) << c.name;
        EXPECT_NEAR(L, c.L, c.tolerance) << c.name;
        EXPECT_NEAR(H, c.H, 1e-3) << c.name;
    }
}

// Forward within 1e-6 m of GeographicLib; the inverse of the result returns the
// point within 1e-9° and 1e-6 m at every latitude, up to and at the poles.
TEST(Geocentric, AgreesWithGeographicLibAndRoundTrips)
{
    const double latitudes[] = {-90, -89.999999, -60.5, -35, -0.3, 0, 20, 35.3, 45.7, 60, 60.1,
                                75, 89, 89.9999, 89.99999, 89.999999, 90};
    for (double B : latitudes)
        for (double L = -180; L <= 180; L += 22.5)
            for (double H : {-1000.0, 0.0, 100.0, 3776.0, 400e3}) {
                const auto where = testing::Message() << B << " " << L << " " << H;
                double Xref = 0, Yref = 0, Zref = 0;
                kGrs80.Forward(B, L, H, Xref, Yref, Zref);
                double X = 0, Y = 0, Z = 0;
                geocentricFromGeodetic(B, L, H, X, Y, Z);
                EXPECT_NEAR(X, Xref, 1e-6) << where;
                EXPECT_NEAR(Y, Yref, 1e-6) << where;
                EXPECT_NEAR(Z, Zref, 1e-6) << where;

                double Bi = 0, Li = 0, Hi = 0;
                ASSERT_EQ(geodeticFromGeocentric(X, Y, Z, Bi, Li, Hi), GeodeticLatitude::Found) << where;
                EXPECT_NEAR(Bi, B, 1e-9) << where;
                EXPECT_NEAR(Hi, H, 1e-6) << where;
                if (std::fabs(B) < 89.99) { // the longitude of a pole is not defined
                    EXPECT_NEAR(std::remainder(Li - L, 360.0), 0.0, 1e-9) << where;
                }
            }
}

// Near the centre the latitude iteration flipped between ±90° for ever or settled
// on the wrong hemisphere (10000, 0, 10000 gave -18.098°); the closed form gives
// GeographicLib's latitude there, and the point back from it.
TEST(geodeticFromGeocentric, PointsNearTheCentre)
{
    const struct {
        double X, Y, Z;
    } points[] = {
        {1e-7, 0, 39810.7}, {10000, 0, 10000}, {1000, 0, 0},   {30000, 20000, -1},
        {1, 1, 1},          {42000, 0, 1e-3},  {5, -3, 40000}, {-100000, 0, 300000},
        // So near the equatorial plane that (Z/a)² underflows: once no latitude at all.
        {1, 10000, -2.663009800303573e-293},
    };
    for (const auto& p : points) {
        const auto where = testing::Message() << p.X << " " << p.Y << " " << p.Z;
        double Bref = 0, Lref = 0, Href = 0;
        kGrs80.Reverse(p.X, p.Y, p.Z, Bref, Lref, Href);
        double B = 0, L = 0, H = 0;
        ASSERT_EQ(geodeticFromGeocentric(p.X, p.Y, p.Z, B, L, H), GeodeticLatitude::Found) << where;
        EXPECT_NEAR(B, Bref, 1e-9) << where;
        EXPECT_NEAR(L, Lref, 1e-9) << where;
        EXPECT_NEAR(H, Href, 1e-6) << where;

        double X = 0, Y = 0, Z = 0;
        geocentricFromGeodetic(B, L, H, X, Y, Z);
        EXPECT_NEAR(X, p.X, 1e-6) << where;
        EXPECT_NEAR(Y, p.Y, 1e-6) << where;
        EXPECT_NEAR(Z, p.Z, 1e-6) << where;
    }
    double B = 0, L = 0, H = 0;
    ASSERT_EQ(geodeticFromGeocentric(10000, 0, 10000, B, L, H), GeodeticLatitude::Found);
    EXPECT_NEAR(B, 79.128, 5e-4);
}

// Nearly in the equatorial plane, where e⁴pq underflows, the closed form lost its
// digits: the point came back 12 km off (GeographicLib's does the same, so the
// check is the way back alone).
TEST(geodeticFromGeocentric, PointAHairOffTheEquatorialPlaneNearTheCentre)
{
    for (double Z : {1.96627e-152, -7.2752e-152, 1e-180}) {
        double B = 0, L = 0, H = 0, X = 0, Y = 0, back = 0;
        ASSERT_EQ(geodeticFromGeocentric(10000, 0, Z, B, L, H), GeodeticLatitude::Found) << Z;
        geocentricFromGeodetic(B, L, H, X, Y, back);
        EXPECT_NEAR(X, 10000, 1e-6) << Z;
        EXPECT_NEAR(back, 0, 1e-6) << Z;
        EXPECT_EQ(B > 0, Z > 0) << Z;
    }
}

// A point a hair west of 180° rounds to 180° and keeps the west of its Y.
TEST(geodeticFromGeocentric, LongitudeKeepsTheSignOfY)
{
    double B = 1, L = 0, H = 0;
    ASSERT_EQ(geodeticFromGeocentric(-1e20, -1000, 0, B, L, H), GeodeticLatitude::Found);
    EXPECT_EQ(L, -180);
    EXPECT_EQ(B, 0);
    ASSERT_EQ(geodeticFromGeocentric(6378137, -1e-300, 0, B, L, H), GeodeticLatitude::Found);
    EXPECT_TRUE(std::signbit(L) && L > -1e-290) << L;
}

TEST(geodeticFromGeocentric, CoordinatesTooLargeOrNotANumberAreReported)
{
    for (double X : {1e40, 1e200, 1.7e308, std::nan("")}) {
        double B = 1, L = 2, H = 3;
        EXPECT_EQ(geodeticFromGeocentric(X, X, X, B, L, H), GeodeticLatitude::NotFound) << X;
        EXPECT_EQ(B, 1);
        EXPECT_EQ(L, 2);
        EXPECT_EQ(H, 3);
    }
    double B = 0, L = 0, H = 0;
    EXPECT_EQ(geodeticFromGeocentric(1e36, 0, 1e36, B, L, H), GeodeticLatitude::Found);
    EXPECT_NEAR(B, 45, 1e-9);
}

} // namespace
