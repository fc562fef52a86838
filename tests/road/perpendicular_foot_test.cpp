// The foot of the perpendicular from a point to a straight, a circular curve
// and a clothoid (SuisenKeisan). Independent feet come from a search of our
// own: the nearest point of the exact element (exact_clothoid.h) found by
// sampling and refined by bisection on the offset along its tangent, in long
// double.

#include "core/runtime_error.h"
#include "exact_clothoid.h"
#include "road/TankyokuTen.h"
#include "road/bas_RD_SuisenKeisan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

struct Foot {
    double TD, X, Y, T, w;
};

std::optional<Foot> footOf(const KitenYouso& base, double Xp, double Yp)
{
    bool found = false;
    Foot f{-1, -1, -1, -1, -1};
    SuisenKeisan(base, Xp, Yp, found, f.TD, f.X, f.Y, f.T, f.w);
    return found ? std::optional(f) : std::nullopt;
}

// The base point of the Part's cases: chainage 100, (1000, 2000), 30°.
KitenYouso partBase(Youso kind, double R) { return {kind, R, 100, 1000, 2000, 30}; }

// The point of the exact element at the signed length L from the base point.
ExactPoint exactPoint(const KitenYouso& base, double L)
{
    switch (base.kind) {
    case Youso::Tankyoku:
        return exactArcPoint(base.R, base.X, base.Y, base.T, L);
    case Youso::Kurosoido:
        return exactClothoidPoint(base.R, base.R > 0 ? 1 : -1, base.X, base.Y, base.T, L);
    case Youso::Tyokusen:
        break;
    }
    const long double t = static_cast<long double>(base.T) * std::numbers::pi_v<long double> / 180;
    return {base.X + L * std::cos(t), base.Y + L * std::sin(t), static_cast<long double>(base.T)};
}

long double distanceTo(const KitenYouso& base, long double L, double Xp, double Yp)
{
    const ExactPoint p = exactPoint(base, static_cast<double>(L));
    return std::hypot(p.X - Xp, p.Y - Yp);
}

// The components of the point's offset from the exact element at L along
// its tangent and square to it (positive to the right).
void offsetAt(const KitenYouso& base, long double L, double Xp, double Yp, long double& along, long double& across)
{
    const ExactPoint p = exactPoint(base, static_cast<double>(L));
    const long double t = p.T * std::numbers::pi_v<long double> / 180;
    along = (Xp - p.X) * std::cos(t) + (Yp - p.Y) * std::sin(t);
    across = (Yp - p.Y) * std::cos(t) - (Xp - p.X) * std::sin(t);
}

// The nearest point of the exact element for lengths from L0 to L1: the best
// of 600 samples, then the point square to the element between its
// neighbours, by bisection.
Foot nearestFoot(const KitenYouso& base, double Xp, double Yp, double L0, double L1)
{
    constexpr int kSamples = 600;
    const long double step = (static_cast<long double>(L1) - L0) / kSamples;
    int best = 0;
    long double nearest = distanceTo(base, L0, Xp, Yp);
    for (int i = 1; i <= kSamples; ++i) {
        const long double d = distanceTo(base, L0 + i * step, Xp, Yp);
        if (d < nearest) {
            nearest = d;
            best = i;
        }
    }
    long double ahead = L0 + (best - 1) * step, behind = L0 + (best + 1) * step, along = 0, across = 0;
    for (int i = 0; i < 100; ++i) {
        const long double middle = (ahead + behind) / 2;
        offsetAt(base, middle, Xp, Yp, along, across);
        (along > 0 ? ahead : behind) = middle;
    }
    const double L = static_cast<double>((ahead + behind) / 2);
    const ExactPoint p = exactPoint(base, L);
    offsetAt(base, L, Xp, Yp, along, across);
    return {base.TD + L, static_cast<double>(p.X), static_cast<double>(p.Y),
            static_cast<double>(std::fmod(p.T + 3600, 360.0L)), static_cast<double>(across)};
}

void expectFoot(const std::optional<Foot>& foot, const Foot& expected, double tolerance, const std::string& name)
{
    ASSERT_TRUE(foot.has_value()) << name;
    EXPECT_NEAR(foot->TD, expected.TD, tolerance) << name;
    EXPECT_NEAR(foot->X, expected.X, tolerance) << name;
    EXPECT_NEAR(foot->Y, expected.Y, tolerance) << name;
    EXPECT_NEAR(foot->T, expected.T, 5e-7) << name;
    EXPECT_NEAR(foot->w, expected.w, tolerance) << name;
}

// The Part's cases to their quoted digits (3 decimals; directions to 1e-6°).
TEST(SuisenKeisan, PartCases)
{
    struct Case {
        const char* name;
        Youso kind;
        double R, Xp, Yp;
        Foot expected;
    };
    const Case cases[] = {
        {"straight, ahead on the left", Youso::Tyokusen, 0, 1050, 2010, {148.301, 1041.830, 2024.151, 30, -16.340}},
        {"straight, behind on the right", Youso::Tyokusen, 0, 950, 2030, {71.699, 975.490, 1985.849, 30, 50.981}},
        {"right-hand curve, inside", Youso::Tankyoku, 200, 1040, 2040, {157.333, 1044.894, 2035.344, 46.424717, 6.755}},
        {"left-hand curve, outside", Youso::Tankyoku, -200, 1040, 2040,
         {149.855, 1045.821, 2019.317, 15.717620, 21.487}},
        {"right-hand clothoid", Youso::Kurosoido, 100, 1040, 2040, {156.668, 1047.436, 2030.883, 39.199538, 11.765}},
        {"left-hand clothoid", Youso::Kurosoido, -100, 1040, 2040, {152.387, 1046.480, 2024.072, 22.137773, 17.196}},
        {"on the clothoid 50 m from the KA", Youso::Kurosoido, 100, 1042.193156, 2026.763173,
         {150.000, 1042.193156, 2026.763173, 37.161972, 0}},
        {"on the straight", Youso::Tyokusen, 0, 1025, 2014.433757, {128.868, 1025, 2014.433757, 30, 0}},
    };
    for (const Case& c : cases)
        expectFoot(footOf(partBase(c.kind, c.R), c.Xp, c.Yp), c.expected, 5e-4, c.name);
}

// A zone-sized alignment of each kind, against the nearest point of the exact
// element, to the sixth decimal.
TEST(SuisenKeisan, ZoneCoordinatesAgainstTheExactElement)
{
    struct Case {
        const char* name;
        KitenYouso base;
        double Xp, Yp;
    };
    const Case cases[] = {
        {"straight", {Youso::Tyokusen, 0, 1234.567, -34567.123, 12345.678, 47.256389}, -34480.321, 12460.987},
        {"right-hand curve", {Youso::Tankyoku, 350, 1234.567, -34567.123, 12345.678, 47.256389}, -34480.321,
         12460.987},
        {"left-hand curve", {Youso::Tankyoku, -350, 1234.567, -34567.123, 12345.678, 47.256389}, -34480.321,
         12420.987},
        {"right-hand clothoid", {Youso::Kurosoido, 180, 1234.567, -34567.123, 12345.678, 47.256389}, -34480.321,
         12460.987},
        {"left-hand clothoid, the foot behind the KA", {Youso::Kurosoido, -180, 1234.567, -34567.123, 12345.678, 47.256389},
         -34610.456, 12290.123},
    };
    for (const Case& c : cases) {
        const double reach = std::fabs(c.base.R) * (c.base.kind == Youso::Kurosoido ? 1.7 : 1.5);
        const Foot exact = nearestFoot(c.base, c.Xp, c.Yp, c.base.kind == Youso::Tyokusen ? -1000 : -reach,
                                       c.base.kind == Youso::Tyokusen ? 1000 : reach);
        expectFoot(footOf(c.base, c.Xp, c.Yp), exact, 2e-7, c.name);
    }
}

// Fault: the deflection from the BC was taken in [0°, 360°), so a foot just
// behind the BC got a chainage almost a full circle ahead (1 343.242).
TEST(SuisenKeisan, CurveFootJustBehindTheBcLiesBehindIt)
{
    const KitenYouso base = partBase(Youso::Tankyoku, 200);
    const auto foot = footOf(base, 990, 1990);
    ASSERT_TRUE(foot.has_value());
    EXPECT_NEAR(foot->TD, 86.605, 5e-4);
    EXPECT_NEAR(foot->w, -4.118, 5e-4);
    // Feet round the circle up to 270° ahead keep their chainage; beyond, they
    // are measured back from the BC.
    struct Case {
        double turn, TD; // degrees ahead of the BC, expected chainage
    };
    for (const Case c : {Case{269, 100 + 200 * 269 * std::numbers::pi / 180},
                         Case{271, 100 - 200 * 89 * std::numbers::pi / 180},
                         Case{-89, 100 - 200 * 89 * std::numbers::pi / 180}}) {
        double X = 0, Y = 0, T = 0;
        TankyokuTen(200, 1000, 2000, 30, 200 * c.turn * std::numbers::pi / 180, X, Y, T);
        const auto turned = footOf(base, X, Y);
        ASSERT_TRUE(turned.has_value()) << c.turn;
        EXPECT_NEAR(turned->TD, c.TD, 1e-6) << c.turn;
    }
}

// Fault: R = 0 gave the base point as "a foot", and a point at the centre an
// arbitrary one; neither has a unique foot.
TEST(SuisenKeisan, NoUniqueFootOnACircle)
{
    double a = 0, CX = 0, CY = 0;
    TankyokuCentre(200, 1000, 2000, 30, a, CX, CY);
    EXPECT_FALSE(footOf(partBase(Youso::Tankyoku, 200), CX, CY));
    EXPECT_FALSE(footOf(partBase(Youso::Tankyoku, 0), 1040, 2040));
}

// Fault: a straight's T was tested against 0-360 without being reduced (T 390
// put a point ahead on the left on the right, T 750 a point 20 m behind 20 m
// ahead), and the foot was a slope-form intersection (T = 90° + 1e-11 at
// X = -35000 put it 12 m off).
TEST(SuisenKeisan, StraightsInAnyDirection)
{
    struct Case {
        const char* name;
        double T, Xp, Yp;
        Foot expected;
    };
    const long double u = 30 * std::numbers::pi_v<long double> / 180;
    const Case cases[] = {
        {"T 390, ahead on the left", 390, 1050, 2010, {148.301, 1041.830, 2024.151, 390, -16.340}},
        {"T -330, ahead on the left", -330, 1050, 2010, {148.301, 1041.830, 2024.151, -330, -16.340}},
        {"T 750, 20 m behind", 750, static_cast<double>(1000 - 20 * std::cos(u)),
         static_cast<double>(2000 - 20 * std::sin(u)), {80, static_cast<double>(1000 - 20 * std::cos(u)),
                                                        static_cast<double>(2000 - 20 * std::sin(u)), 750, 0}},
    };
    for (const Case& c : cases)
        expectFoot(footOf({Youso::Tyokusen, 0, 100, 1000, 2000, c.T}, c.Xp, c.Yp), c.expected, 5e-4, c.name);

    // Nearly due east at zone coordinates: the foot of (-34 990, 1 500) is
    // (-35 000, 1 500) to far below a millimetre.
    const auto foot = footOf({Youso::Tyokusen, 0, 0, -35000, 1000, 90 + 1e-11}, -34990, 1500);
    ASSERT_TRUE(foot.has_value());
    EXPECT_NEAR(foot->X, -35000, 1e-8);
    EXPECT_NEAR(foot->Y, 1500, 1e-8);
    EXPECT_NEAR(foot->TD, 500, 1e-8);
    EXPECT_NEAR(foot->w, -10, 1e-8);
}

// The distance from (Xp, Yp) to the program's own element at L.
double programDistance(const KitenYouso& base, double L, double Xp, double Yp)
{
    double X = 0, Y = 0, T = 0;
    elementPoint(base, L, X, Y, T);
    return std::hypot(Xp - X, Yp - Y);
}

// Fault: the Part's step on a clothoid has no curvature term; once the offset
// reaches the local radius it never settles or overflows (of 6 561 points
// within ±400 m of an A = 100 clothoid, 1 816 never settled and 3 350
// overflowed). Every point of that grid now ends: with a foot on the
// clothoid (the series is 4e-7 of L off the exact one at most), square to its
// tangent, turned at most 90° from the KA's, nearer to the point than the
// clothoid on either side of it; or with no foot.
TEST(SuisenKeisan, ClothoidSearchAlwaysEnds)
{
    const KitenYouso base{Youso::Kurosoido, 100, 0, 0, 0, 0};
    const double reach = 100 * std::sqrt(std::numbers::pi);
    int found = 0;
    for (int i = -40; i <= 40; ++i) {
        for (int j = -40; j <= 40; ++j) {
            const double Xp = 10.0 * i, Yp = 10.0 * j;
            const auto foot = footOf(base, Xp, Yp);
            if (!foot)
                continue;
            ++found;
            const double L = foot->TD;
            ASSERT_LE(std::fabs(L), reach * (1 + 1e-15)) << Xp << ", " << Yp;
            const ExactPoint p = exactPoint(base, L);
            ASSERT_NEAR(foot->X, static_cast<double>(p.X), 4e-7 * std::fabs(L) + 1e-9) << Xp << ", " << Yp;
            ASSERT_NEAR(foot->Y, static_cast<double>(p.Y), 4e-7 * std::fabs(L) + 1e-9) << Xp << ", " << Yp;
            const double t = foot->T * std::numbers::pi / 180;
            ASSERT_NEAR((Xp - foot->X) * std::cos(t) + (Yp - foot->Y) * std::sin(t), 0, 1e-7) << Xp << ", " << Yp;
            const double d = programDistance(base, L, Xp, Yp);
            for (const double side : {-1e-3, 1e-3}) {
                if (std::fabs(L + side) <= reach) {
                    ASSERT_LE(d, programDistance(base, L + side, Xp, Yp)) << Xp << ", " << Yp;
                }
            }
        }
    }
    // Near the clothoid every point has its foot.
    EXPECT_GT(found, 81 * 81 / 2);
}

TEST(SuisenKeisan, ClothoidOfParameterZeroIsADivisionByZero)
{
    try {
        footOf(partBase(Youso::Kurosoido, 0), 1040, 2040);
        FAIL() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), RuntimeError::DivisionByZero);
    }
}

} // namespace
