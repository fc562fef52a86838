// The batch computes a geodesic only within kGeodesicSpan of latitude and of
// longitude: there the screens' mean-latitude series stay within what the batch
// writes (0.1 mm, 0.001″) of GeographicLib's exact geodesic anywhere on the
// earth, poles and the 180° meridian included; a degree further they do not.
#include "batch/calculations.h"
#include "geodesy/sub_Hoikaku.h"

#include <GeographicLib/Geodesic.hpp>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

const GeographicLib::Geodesic& exactGeodesic()
{
    static const GeographicLib::Geodesic geodesic(6378137.0, 1 / 298.257222101);
    return geodesic;
}

struct Pair {
    double B1, L1, B2, L2; // degrees
};

// Random pairs over the whole earth (first points uniform on the sphere), the
// second point up to span degrees away in latitude and in longitude.
std::vector<Pair> randomPairs(double span, int count)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> sine(-1, 1), longitude(-180, 180), offset(-span, span);
    std::vector<Pair> pairs;
    while (static_cast<int>(pairs.size()) < count) {
        const double B1 = std::asin(sine(random)) * 180 / M_PI, L1 = longitude(random);
        const Pair p{B1, L1, B1 + offset(random), L1 + offset(random)};
        if (std::fabs(p.B2) <= 90)
            pairs.push_back(p);
    }
    return pairs;
}

struct Differences {
    double metres = 0, seconds = 0; // the largest of the length and of either azimuth
};

Differences largestDifferences(const std::vector<Pair>& pairs)
{
    Differences d;
    for (const Pair& p : pairs) {
        double s12 = 0, azi1 = 0, azi2 = 0, S = 0, A12 = 0, A21 = 0;
        exactGeodesic().Inverse(p.B1, p.L1, p.B2, p.L2, s12, azi1, azi2);
        sub_Hoikaku(p.B1, p.L1, p.B2, p.L2, S, A12, A21);
        d.metres = std::max(d.metres, std::fabs(S - s12));
        // GeographicLib gives the forward azimuth at point 2.
        d.seconds = std::max({d.seconds, std::fabs(std::remainder(A12 - azi1, 360.0)) * 3600,
                              std::fabs(std::remainder(A21 - azi2 - 180, 360.0)) * 3600});
    }
    return d;
}

TEST(GeodesicSpan, WithinItTheSeriesHoldToTheDigitsWritten)
{
    const Differences within = largestDifferences(randomPairs(kGeodesicSpan, 20000));
    EXPECT_LT(within.metres, 1e-4);
    EXPECT_LT(within.seconds, 1e-3);
    // A degree wider the lengths already leave 0.1 mm: the limit is where the
    // series end, not a margin far inside them.
    EXPECT_GT(largestDifferences(randomPairs(kGeodesicSpan + 1, 20000)).metres, 1e-4);
}

TEST(GeodesicSpan, PairsBeyondItAreRefused)
{
    struct Case {
        const char* name;
        Pair pair;
        PointOutcome outcome;
    } const cases[] = {
        {"the span in latitude", {35, 139, 35 + kGeodesicSpan, 139}, PointOutcome::Computed},
        {"beyond it in latitude", {35, 139, 35 + kGeodesicSpan + 1e-9, 139}, PointOutcome::BeyondGeodesicSpan},
        {"the span in longitude across 180°", {-20, 178, -20, 178 + kGeodesicSpan - 360}, PointOutcome::Computed},
        {"beyond it across 180°", {-20, 178, -20, 178.001 + kGeodesicSpan - 360}, PointOutcome::BeyondGeodesicSpan},
        {"beyond it in longitude near the pole", {89.9, 0, 89.9, 90}, PointOutcome::BeyondGeodesicSpan},
        {"nearly antipodal", {0, 0, 0, 179.999}, PointOutcome::BeyondGeodesicSpan},
    };
    BatchOptions options;
    options.calculation = Calculation::Geodesic;
    const PointCalculation geodesic(options);
    for (const Case& c : cases) {
        PointInputs in;
        in.values = {c.pair.B1, c.pair.L1, c.pair.B2, c.pair.L2};
        PointResults out;
        EXPECT_EQ(geodesic.compute(in, out), c.outcome) << c.name;
    }
}

} // namespace
