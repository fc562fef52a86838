/*
 * Computes the geodesic between two points by series at the mean latitude. sub_Bessel gives the
 * curvature radii there. The latitude and longitude differences feed series for the north and east
 * components of the line and for the change of azimuth along it. sub_Gyaku turns the two
 * components into a length and a mean azimuth, from which both end azimuths follow.
 */
#include "geodesy/sub_Hoikaku.h"

#include "core/checked_math.h"
#include "core/constants.h"
#include "core/sub_Gyaku.h"
#include "geodesy/sub_Bessel.h"

#include <cmath>

using std::pow;

namespace {

// L2 - L1 in (-180, 180]: without it a pair across the 180° meridian would be
// taken the long way round the earth.
double shortLongitudeDifference(double L1, double L2)
{
    // remainder rounds to the nearest multiple of 360. L1 = 179 and L2 = -179 give -358 + 360 = 2,
    // not -358. An exact half turn comes out as -180 and is turned into 180.
    const double d = std::remainder(checked::finite(L2 - L1), 360.0);
    return d == -180.0 ? 180.0 : d;
}

// An azimuth in [0, 360).
double azimuthInTurn(double a)
{
    // fmod keeps the sign of a, so -10 becomes 350. Adding 360 to a tiny negative value can round
    // to exactly 360, which the last line folds to 0.
    a = std::fmod(a, 360.0);
    if (a < 0.0)
        a += 360.0;
    return a >= 360.0 ? a - 360.0 : a;
}

} // namespace

void sub_Hoikaku(double B1, double L1, double B2, double L2, double& S, double& A12, double& A21)
{
    const double Bm = (B1 + B2) / 2;
    double N = 0, M = 0, R = 0, a = 0, e2 = 0, ep2 = 0;
    // N, M and ep2 are taken at the mean latitude Bm, and every coefficient below is evaluated
    // there.
    sub_Bessel(Bm, N, M, R, a, e2, ep2);
    const double phi = Bm / constants::kDegPerRad;
    const double t = std::tan(phi);
    const double c = std::cos(phi);
    const double s = c * t;
    // n2 is ep2 cos^2 of the mean latitude; s above is its sine, formed as cos x tan.
    const double n2 = ep2 * pow(c, 2); // eta squared
    const double n4 = pow(n2, 2);
    const double n6 = pow(n2, 3);
    const double t2 = pow(t, 2);
    const double t4 = pow(t, 4);
    const double t6 = pow(t, 6);
    // Both differences are in radians, as the series expect. dl is taken the short way round, so
    // its sign decides on which side dY lies.
    const double dp = (B2 - B1) / constants::kDegPerRad;
    const double dl = shortLongitudeDifference(L1, L2) / constants::kDegPerRad;
    // dp^i * dl^j
    const auto d = [dp, dl](int i, int j) { return pow(dp, i) * pow(dl, j); };

    // The length times the cosine and the sine of the mean azimuth.
    const double dX = checked::finite(
        M * dp + N / 24 * d(3, 0) * (3 * n2 - 6 * n4 + 9 * n6 - 3 * t2 * n2 + 21 * t2 * n4 - 54 * t2 * n6) +
        N / 24 * pow(c, 2) * d(1, 2) * (-2 - 3 * t2 + 3 * t2 * n2 - 3 * t2 * n4 + 3 * t2 * n6) +
        N / 5760 * d(5, 0) * (-36 * n2 + 207 * n4 + 36 * t2 * n2 - 1062 * t2 * n4 + 135 * t4 * n4) +
        N / 5760 * pow(c, 2) * d(3, 2) *
            (-16 - 60 * t2 + 4 * n2 - 4 * n4 + 102 * t2 * n2 + 48 * t2 * n4 + 90 * t4 * n2 - 630 * t4 * n4) +
        N / 5760 * pow(c, 4) * d(1, 4) *
            (-8 - 20 * t2 + 15 * t4 - 8 * n2 + 96 * t2 * n2 - 15 * t4 * n2 + 15 * t4 * n4) +
        N / 1935360 * pow(c, 2) * d(5, 2) * (-190 - 2016 * t2) +
        N / 1935360 * pow(c, 4) * d(3, 4) * (256 + 784 * t2 + 4200 * t4) +
        N / 1935360 * pow(c, 6) * d(1, 6) * (-64 - 224 * t2 + 1148 * t4 - 42 * t6));
    const double dY = checked::finite(
        N * c * dl + N / 24 * c * d(2, 1) * (1 - n2 + n4 - n6 - 9 * t2 * n2 + 18 * t2 * n4 - 27 * t2 * n6) +
        N / 24 * pow(c, 3) * d(0, 3) * (-t2) +
        N / 5760 * c * d(4, 1) * (7 + 10 * n2 - 27 * n4 - 54 * t2 * n2 - 642 * t2 * n4 + 675 * t4 * n4) +
        N / 5760 * pow(c, 3) * d(2, 3) *
            (-16 - 70 * t2 - 158 * t2 * n2 + 158 * t2 * n4 + 90 * t4 * n2 - 180 * t4 * n4) +
        N / 5760 * pow(c, 5) * d(0, 5) * (-24 * t2 + 3 * t4 - 24 * t2 * n2) +
        N / 1935360 * c * d(6, 1) * 62 + N / 1935360 * pow(c, 3) * d(4, 3) * (-416 - 2954 * t2) +
        N / 1935360 * pow(c, 5) * d(2, 5) * (-192 - 1680 * t2 + 2560 * t4) +
        N / 1935360 * pow(c, 7) * d(0, 7) * (-816 * t2 + 528 * t4 - 6 * t6));
    // A21 - A12 - 180°, radians.
    const double dA = checked::finite(
        s * dl + s / 24 * d(2, 1) * (3 + 2 * n2 - 2 * n4 + 2 * n6) + pow(c, 3) * t / 24 * d(0, 3) * (2 + 2 * n2) +
        s / 5760 * d(4, 1) * (75 - 4 * n2 + 92 * n4 - 120 * t2 * n2 + 264 * t2 * n4) +
        pow(c, 3) * t / 5760 * d(2, 3) * (60 - 120 * t2 + 52 * n2 - 320 * t2 * n2 - 112 * t2 * n4) +
        pow(c, 5) * t / 5760 * d(0, 5) * (48 - 24 * t2 + 96 * n2 - 48 * n4 - 120 * t2 * n2 - 96 * t2 * n4) +
        s / 967680 * d(6, 1) * 1281 + pow(c, 3) * t / 967680 * d(4, 3) * (1050 - 5880 * t2) +
        pow(c, 5) * t / 967680 * d(2, 5) * (1008 - 5544 * t2 + 1008 * t4) +
        pow(c, 7) * t / 967680 * d(0, 7) * (816 - 1248 * t2 + 96 * t4));
    // dA becomes degrees here so that it can be combined with the azimuth from sub_Gyaku.
    const double dAdeg = constants::kDegPerRad * dA;

    double Am = 0;
    // sub_Gyaku turns the north component dX and the east component dY into the mean azimuth Am in
    // degrees and the length S.
    sub_Gyaku(dX, dY, Am, S);
    // dA is the change across the whole line, so each end takes half of it on either side of Am.
    // With Am 90 and dA 0.2 degrees, A12 is 89.9.
    A12 = azimuthInTurn(Am - dAdeg / 2);
    // Adding 180 turns the azimuth at point 2 back towards point 1. In the same example A21 is
    // 270.1.
    A21 = azimuthInTurn(Am + dAdeg / 2 + 180);
}
