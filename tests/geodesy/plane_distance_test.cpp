// Distance and direction angles on the plane, reduced to the ellipsoid.
#include "geodesy/plane_distance.h"

#include <cmath>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/TransverseMercatorExact.hpp>
#include <gtest/gtest.h>

namespace {

double seconds(double degrees) { return degrees * 3600.0; }

// The angle from b to a in seconds, the shorter way round.
double secondsApart(double a, double b) { return seconds(std::remainder(a - b, 360.0)); }

TEST(planeDistance, DistancesAndCorrectedDirections)
{
    struct Case {
        const char* name;
        int16_t zone;
        double X1, Y1, X2, Y2;
        double S, t12, t21, ellipsoidS; // metres, degrees
    } const cases[] = {
        {"zone 9 diagonal", 9, -10000, -20000, 15000, 30000, 55901.6994, 63 + 26 / 60.0 + 5.604 / 3600,
         243 + 26 / 60.0 + 4.969 / 3600, 55907.1295},
        // No projection: the grid direction and its reverse, one distance.
        {"arbitrary system", 0, -10000, -20000, 15000, 30000, 55901.6994, 63.43494882, 243.43494882, 55901.6994},
        {"zone 1 south-east", 1, 1000, 50000, -2000, 52000, 3605.5513, 146 + 18 / 60.0 + 35.370 / 3600,
         326 + 18 / 60.0 + 36.148 / 3600, 3605.5513 / 0.9999320636},
        // Along the central meridian: no correction, the scale is m0.
        {"along the X axis", 9, 0, 0, 10000, 0, 10000, 0, 180, 10000 / 0.9999},
        {"one point twice", 9, 100, 200, 100, 200, 0, 0, 180, 0},
        // A correction that takes the direction below 0 comes back by one turn.
        {"due north west of the meridian", 9, 0, -30000, 10000, -30000, 10000, 360 - 0.7623 / 3600,
         180 + 0.7623 / 3600, 10000.8892},
    };
    for (const auto& c : cases) {
        double S = -1, t12 = -1, t21 = -1, ellipsoidS = -1;
        planeDistance(c.zone, c.X1, c.Y1, c.X2, c.Y2, S, t12, t21, ellipsoidS);
        EXPECT_NEAR(S, c.S, 1e-4) << c.name;
        EXPECT_NEAR(seconds(t12), seconds(c.t12), 1e-3) << c.name;
        EXPECT_NEAR(seconds(t21), seconds(c.t21), 1e-3) << c.name;
        EXPECT_NEAR(ellipsoidS, c.ellipsoidS, 1e-3) << c.name;
        EXPECT_GE(t12, 0.0) << c.name;
        EXPECT_LT(t12, 360.0) << c.name;
        EXPECT_GE(t21, 0.0) << c.name;
        EXPECT_LT(t21, 360.0) << c.name;
    }
}

// Against the geodesic between the two points: GeographicLib's exact transverse
// Mercator takes them to latitude and longitude, its geodesic gives the
// distance and the azimuths, and the convergence turns each azimuth into a
// grid direction. The short-line formulas agree to 0.2 mm and 0.0003" on
// lines up to 100 km long and 80 km from the origin.
TEST(planeDistance, AgreesWithTheGeodesicInZone9)
{
    const GeographicLib::TransverseMercatorExact tm(6378137.0, 1 / 298.257222101, 0.9999);
    const GeographicLib::Geodesic geodesic(6378137.0, 1 / 298.257222101);
    const double lat0 = 36.0, lon0 = 139 + 50 / 60.0; // the published origin of zone 9
    double easting0 = 0, northing0 = 0;
    tm.Forward(lon0, lat0, lon0, easting0, northing0);

    struct Line {
        const char* name;
        double X1, Y1, X2, Y2;
    } const lines[] = {
        {"diagonal", -10000, -20000, 15000, 30000},
        {"south-west", 40000, 60000, -30000, 10000},
        {"due east, far from the origin", -80000, -50000, -80000, 50000},
    };
    for (const auto& l : lines) {
        double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0, gamma1 = 0, gamma2 = 0, k = 0;
        tm.Reverse(lon0, l.Y1, northing0 + l.X1, lat1, lon1, gamma1, k);
        tm.Reverse(lon0, l.Y2, northing0 + l.X2, lat2, lon2, gamma2, k);
        double s12 = 0, azi1 = 0, azi2 = 0;
        geodesic.Inverse(lat1, lon1, lat2, lon2, s12, azi1, azi2);
        // gamma is the bearing of grid north from true north.
        const double t12Ref = azi1 - gamma1;
        const double t21Ref = azi2 + 180.0 - gamma2;

        double S = 0, t12 = 0, t21 = 0, ellipsoidS = 0;
        planeDistance(9, l.X1, l.Y1, l.X2, l.Y2, S, t12, t21, ellipsoidS);
        // Within the last digit the screen shows: 1 mm and 0.001".
        EXPECT_NEAR(ellipsoidS, s12, 0.001) << l.name;
        EXPECT_NEAR(secondsApart(t12, t12Ref), 0.0, 0.001) << l.name;
        EXPECT_NEAR(secondsApart(t21, t21Ref), 0.0, 0.001) << l.name;
    }
}

} // namespace
