// The clothoid intersections: the reference cases, the result lines, the
// intersections checked against an independent search on the exact curves
// (crossings_by_subdivision.h), the faults of the chord search and of the
// refinement, and the block search against the loop over every chord pair.

#include "core/runtime_error.h"
#include "core/sub_Hr.h"
#include "crossings_by_subdivision.h"
#include "every_chord_pair.h"
#include "road/KurosoidoTen.h"
#include "road/bas_RD_CloKoutenKeisan.h"
#include "road/chord_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Rows = std::array<double, 5>;

// Clothoid 1 of the reference cases: A 100, KA (1000, 2000), T 30°, R +200:
// L = 50.
const Rows kClothoid = {100, 1000, 2000, 30, 200};

Lines calculate(CloKoutenKind kind, const Rows& clothoid, const Rows& second, int16_t decimals = 3)
{
    Lines lines;
    CloKoutenKeisan(kind, {clothoid, second}, decimals, lines);
    return lines;
}

// The number of the run-time error the calculation raises, 0 for none.
int errorOf(CloKoutenKind kind, const Rows& clothoid, const Rows& second)
{
    try {
        calculate(kind, clothoid, second);
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// The texts after "label =" in the result lines, without their blanks.
std::vector<std::string> textsOf(const Lines& lines, const std::string& label)
{
    const std::string start = "     " + label + " =";
    std::vector<std::string> texts;
    for (const std::string& line : lines) {
        if (line.rfind(start, 0) != 0)
            continue;
        std::string text = line.substr(start.size());
        std::erase(text, ' ');
        texts.push_back(text);
    }
    return texts;
}

std::vector<double> numbersOf(const Lines& lines, const std::string& label)
{
    std::vector<double> numbers;
    for (const std::string& text : textsOf(lines, label))
        numbers.push_back(std::stod(text));
    return numbers;
}

// The tangent directions listed, in degrees.
std::vector<double> directionsOf(const Lines& lines)
{
    std::vector<double> degrees;
    for (const std::string& text : textsOf(lines, "接線方向角")) {
        const std::size_t d = text.find("°"), m = text.find("′");
        degrees.push_back(std::stod(text.substr(0, d)) + std::stod(text.substr(d + 2, m - d - 2)) / 60
                          + std::stod(text.substr(m + 3)) / 3600);
    }
    return degrees;
}

int listedCount(const Lines& lines)
{
    for (const std::string& line : lines)
        if (line.ends_with("点計算されました。"))
            return std::stoi(line);
    return 0;
}

TEST(CloKoutenKeisan, ReferenceCasesToThreeDecimals)
{
    struct Case {
        const char* name;
        CloKoutenKind kind;
        Rows second;
        std::vector<std::string> L, X, Y, T;
    };
    const Case cases[] = {
        {"straight along Y", CloKoutenKind::Tyokusen, {1040, 1990, 1040, 2050},
         {"47.262"}, {"1040.000"}, {"2025.124"}, {"36°23′56.517″"}},
        {"straight across", CloKoutenKind::Tyokusen, {1000, 2060, 1100, 1960},
         {"43.593"}, {"1037.028"}, {"2022.972"}, {"35°26′38.472″"}},
        {"straight through the first chord", CloKoutenKind::Tyokusen, {1000.01, 1990, 1000.01, 2010},
         {"0.012"}, {"1000.010"}, {"2000.006"}, {"30°0′0.001″"}},
        // Listed as the circle's chords come clockwise from its north point.
        {"circle crossed twice", CloKoutenKind::En, {1025, 2020, 8},
         {"38.682", "25.078"}, {"1032.998", "1021.585"}, {"2020.165", "2012.766"},
         {"34°17′11.274″", "31°48′6.231″"}},
        {"circle holding the KE", CloKoutenKind::En, {1030, 2040, 20},
         {"38.822"}, {"1033.114"}, {"2020.244"}, {"34°19′3.217″"}},
        {"second clothoid", CloKoutenKind::Kurosoido, {80, 1040, 2035, 240, 150},
         {"35.987", "18.772"}, {"1030.764", "1030.764"}, {"2018.658", "2018.658"},
         {"33°42′35.978″", "241°34′38.448″"}},
        {"straight that misses", CloKoutenKind::Tyokusen, {900, 1900, 900, 2100}, {}, {}, {}, {}},
        // The KE is at X 1042.193; the clothoid continued beyond it crosses X 1044.
        {"straight beyond the KE", CloKoutenKind::Tyokusen, {1044, 1990, 1044, 2060}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const Lines lines = calculate(c.kind, kClothoid, c.second);
        EXPECT_EQ(textsOf(lines, "緩和曲線長"), c.L) << c.name;
        EXPECT_EQ(textsOf(lines, "交点座標Ｘ"), c.X) << c.name;
        EXPECT_EQ(textsOf(lines, "交点座標Ｙ"), c.Y) << c.name;
        EXPECT_EQ(textsOf(lines, "接線方向角"), c.T) << c.name;
        const bool none = c.L.empty();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "交点は存在しませんでした。"), none ? 1 : 0) << c.name;
    }
    const Lines straight = calculate(CloKoutenKind::Tyokusen, kClothoid, {1040, 1990, 1040, 2050});
    EXPECT_EQ(textsOf(straight, "Ｐ１～距離"), std::vector<std::string>{"35.124"});
    EXPECT_EQ(textsOf(straight, "Ｐ２～距離"), std::vector<std::string>{"24.876"});
}

TEST(CloKoutenKeisan, ResultLines)
{
    EXPECT_EQ(calculate(CloKoutenKind::Tyokusen, kClothoid, {1040, 1990, 1040, 2050}),
              (Lines{"",
                     "ｸﾛｿｲﾄﾞ曲線と直線の交点計算",
                     "",
                     " 交点（1)                    m",
                     "     緩和曲線長 =          47.262",
                     "     交点座標Ｘ =       1 040.000",
                     "     交点座標Ｙ =       2 025.124",
                     "     接線方向角 =  36°23′56.517″",
                     "                             m",
                     "     Ｐ１～距離 =          35.124",
                     "     Ｐ２～距離 =          24.876",
                     "",
                     " 1点計算されました。",
                     ""}));
    EXPECT_EQ(calculate(CloKoutenKind::Kurosoido, kClothoid, {80, 1040, 2035, 240, 150}, 6),
              (Lines{"",
                     "ｸﾛｿｲﾄﾞ曲線1とｸﾛｿｲﾄﾞ曲線2の交点計算",
                     "",
                     " 交点（1)",
                     "   ｸﾛｿｲﾄﾞ曲線1               m",
                     "     緩和曲線長 =          35.986555",
                     "     交点座標Ｘ =       1 030.763958",
                     "     交点座標Ｙ =       2 018.658201",
                     "     接線方向角 =  33°42′35.977881″",
                     "",
                     "   ｸﾛｿｲﾄﾞ曲線2               m",
                     "     緩和曲線長 =          18.771857",
                     "     交点座標Ｘ =       1 030.763958",
                     "     交点座標Ｙ =       2 018.658201",
                     "     接線方向角 = 241°34′38.447692″",
                     "",
                     " 1点計算されました。",
                     ""}));
    EXPECT_EQ(calculate(CloKoutenKind::En, kClothoid, {1100, 2100, 5}),
              (Lines{"", "ｸﾛｿｲﾄﾞ曲線と円の交点計算", "", "交点は存在しませんでした。"}));
}

// The intersections to six decimals against the independent search, with the
// reference clothoid and with a left-turning one at coordinates of a zone.
TEST(CloKoutenKeisan, SixDecimalsAgainstAnIndependentSearch)
{
    const Rows left = {120, -12345.678, 23456.789, 350.3015, -150};
    // A clothoid 3 km long that meets the reference clothoid continued 0.4 mm
    // beyond its KE, at 10°, in the middle of one of its own 3 m chords.
    const Rows beyondTheKE = {3000, -1465.212866, 621.506210, 20.2046, 3000};
    struct Case {
        const char* name;
        Rows clothoid;
        CloKoutenKind kind;
        Rows second;
        std::size_t count;
    };
    const Case cases[] = {
        {"straight", kClothoid, CloKoutenKind::Tyokusen, {1040, 1990, 1040, 2050}, 1},
        {"circle", kClothoid, CloKoutenKind::En, {1025, 2020, 8}, 2},
        {"clothoid", kClothoid, CloKoutenKind::Kurosoido, {80, 1040, 2035, 240, 150}, 1},
        {"left-turning, straight", left, CloKoutenKind::Tyokusen, {-12300, 23400, -12300, 23500}, 1},
        {"left-turning, circle", left, CloKoutenKind::En, {-12285, 23450, 12}, 2},
        {"left-turning, left-turning clothoid", left, CloKoutenKind::Kurosoido, {90, -12260, 23480, 250, -120}, 1},
        {"left-turning, right-turning clothoid", left, CloKoutenKind::Kurosoido, {90, -12260, 23480, 250, 120}, 1},
        // Large circles cross at a shallow angle: their polygons lie up to
        // 4.9 mm (R 1000) and 9.8 mm (R 2000) inside them, so the chords cross
        // tenths of a metre along the clothoid from where the curves do.
        {"large circle, one shallow crossing", kClothoid, CloKoutenKind::En, {-119.636, 3655.212, 2000}, 1},
        {"large circle, two shallow crossings", kClothoid, CloKoutenKind::En, {1563.087, 1172.068, 1000}, 2},
        // Clothoid 2 is 3 km long (chords of 3 m, up to 0.4 mm from the curve)
        // and crosses at L 25 at 0.1°, and again 1.6 m on.
        {"long clothoid, two shallow crossings", kClothoid, CloKoutenKind::Kurosoido,
         {3000, -1765.874367, 1316.971404, 5.0608, 3000}, 2},
        // Curves that meet a clothoid 0.4 mm beyond its KE or behind its KA,
        // where their chords still cross its last or first chord: circles
        // holding the whole clothoid, and the long clothoid at 10°, as clothoid
        // 2 and as clothoid 1.
        {"circle beyond the KE", kClothoid, CloKoutenKind::En, {882.806, 1905.951, 200}, 0},
        {"circle behind the KA", kClothoid, CloKoutenKind::En, {1169.867734, 2105.568902, 200}, 0},
        {"long clothoid beyond the KE of clothoid 1", kClothoid, CloKoutenKind::Kurosoido, beyondTheKE, 0},
        {"long clothoid beyond the KE of clothoid 2", beyondTheKE, CloKoutenKind::Kurosoido, kClothoid, 0},
    };
    const auto exactClothoid = [](const Rows& rows) {
        const double R = rows[4];
        return exactClothoidCurve(rows[0], R > 0 ? 1 : -1, rows[1], rows[2], dmmssToDegrees(rows[3]),
                                  rows[0] * rows[0] / std::fabs(R));
    };
    for (const Case& c : cases) {
        const Lines lines = calculate(c.kind, c.clothoid, c.second, 6);
        const std::vector<double> L = numbersOf(lines, "緩和曲線長"), X = numbersOf(lines, "交点座標Ｘ"),
                                  Y = numbersOf(lines, "交点座標Ｙ"), T = directionsOf(lines);
        const Rows& s = c.second;
        const ExactCurve second = c.kind == CloKoutenKind::Tyokusen ? exactLine(s[0], s[1], s[2], s[3], 1000)
                                  : c.kind == CloKoutenKind::En     ? exactCircle(s[0], s[1], s[2])
                                                                    : exactClothoid(s);
        std::vector<ExactCrossing> exact = crossingsBySubdivision(exactClothoid(c.clothoid), second);
        ASSERT_EQ(exact.size(), c.count) << c.name;
        ASSERT_EQ(static_cast<std::size_t>(listedCount(lines)), c.count) << c.name;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "交点は存在しませんでした。"), c.count == 0 ? 1 : 0) << c.name;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "交点の計算が収束しませんでした。"), 0) << c.name;
        // Each clothoid of a pair is listed in turn; the circle's crossings in
        // its own order.
        const std::size_t perCrossing = c.kind == CloKoutenKind::Kurosoido ? 2 : 1;
        for (std::size_t n = 0; n < c.count; ++n) {
            const std::size_t at = n * perCrossing;
            const auto match = std::find_if(exact.begin(), exact.end(), [&](const ExactCrossing& x) {
                return std::fabs(static_cast<double>(x.p1) - L[at]) < 1e-6;
            });
            ASSERT_NE(match, exact.end()) << c.name << ": no exact crossing at L " << L[at];
            const std::vector<std::pair<long double, ExactPoint>> onCurves = {{match->p1, match->on1},
                                                                              {match->p2, match->on2}};
            for (std::size_t curve = 0; curve < perCrossing; ++curve) {
                const auto& [p, on] = onCurves[curve];
                EXPECT_NEAR(L[at + curve], static_cast<double>(p), 1e-6) << c.name << " " << n << " " << curve;
                EXPECT_NEAR(X[at + curve], static_cast<double>(on.X), 1e-6) << c.name << " " << n << " " << curve;
                EXPECT_NEAR(Y[at + curve], static_cast<double>(on.Y), 1e-6) << c.name << " " << n << " " << curve;
                EXPECT_NEAR(std::remainder(T[at + curve] - static_cast<double>(on.T), 360.0), 0.0, 1e-6)
                    << c.name << " " << n << " " << curve;
            }
        }
    }
}

// The table point k of the reference clothoid, as the search has it.
TablePoint referencePoint(int k)
{
    const PointTable Q = CloTenretsu(100, 1000, 2000, 30, 0.05, 1);
    return Q[k];
}

// Fault: a straight through a table point crossed the two chords that end
// there, or neither (the computed meeting point fell just outside both boxes),
// so the intersection was listed twice or missed.
TEST(CloKoutenKeisan, AStraightThroughATablePointIsOneIntersection)
{
    for (int k = 1; k < 1000; k += 37) {
        const TablePoint q = referencePoint(k);
        for (const double across : {55.0, 90.0, 123.4567, 150.0}) {
            // Across the tangent there (30° to 37°), the far point first or last.
            const double a = (30 + across) / 57.2957795130823, dX = 10 * std::cos(a), dY = 10 * std::sin(a);
            for (const double sense : {1.0, -1.0}) {
                const Lines lines = calculate(CloKoutenKind::Tyokusen, kClothoid,
                                              {q.X + sense * dX, q.Y + sense * dY, q.X - sense * dX, q.Y - sense * dY},
                                              6);
                ASSERT_EQ(listedCount(lines), 1) << "k " << k << ", " << across;
                EXPECT_NEAR(numbersOf(lines, "緩和曲線長")[0], q.L, 1e-6) << "k " << k << ", " << across;
            }
        }
    }
}

// Fault: a crossing found in two chords took room for two, so a second
// intersection made a third.
TEST(CrossingList, TheSameIntersectionIsRecordedOnce)
{
    CrossingList list;
    list.record({10, 5, 1000.0, 2000.0});
    list.record({11, 5, 1000.0 + 4e-7, 2000.0 - 4e-7});
    list.record({400, 700, 1010.0, 2010.0});
    list.record({401, 700, 1010.0, 2010.0 + 9e-7});
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].k, 10);
    EXPECT_EQ(list[1].k, 400);
    try {
        list.record({900, 100, 1010.0, 2010.0 + 2e-6});
        ADD_FAILURE() << "a third intersection was recorded";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), RuntimeError::SubscriptOutOfRange);
    }
}

TEST(CloKoutenKeisan, RunTimeErrors)
{
    struct Case {
        const char* name;
        CloKoutenKind kind;
        Rows clothoid, second;
        int number;
    };
    const Case cases[] = {
        // A genuine third intersection: L 4.534873, 19.769511 and 48.995714.
        {"third intersection", CloKoutenKind::En, {100, 0, 0, 0, 200}, {8.735, 409.214, 409.234}, 9},
        {"radius 0 at the KE of clothoid 1", CloKoutenKind::En, {100, 1000, 2000, 30, 0}, {1025, 2020, 8}, 11},
        {"radius 0 at the KE of clothoid 2", CloKoutenKind::Kurosoido, kClothoid, {80, 1040, 2035, 240, 0}, 11},
        {"parameter beyond the double range", CloKoutenKind::Tyokusen, {1e200, 0, 0, 0, 1}, {1, 2, 3, 4}, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.kind, c.clothoid, c.second), c.number) << c.name;
}

TEST(CloKoutenKeisan, InputsThatDefineNothing)
{
    using F = CloKoutenFault;
    struct Case {
        const char* name;
        CloKoutenKind kind;
        Rows clothoid, second;
        CloKoutenFault fault;
    };
    const Case cases[] = {
        {"straight", CloKoutenKind::Tyokusen, kClothoid, {1040, 1990, 1040, 2050}, F::None},
        {"parameter 0", CloKoutenKind::Tyokusen, {0, 1000, 2000, 30, 200}, {1040, 1990, 1040, 2050}, F::Parameter1},
        {"P1 = P2", CloKoutenKind::Tyokusen, kClothoid, {1040, 1990, 1040, 1990}, F::SamePoints},
        {"parameter 0 and P1 = P2", CloKoutenKind::Tyokusen, {0, 1000, 2000, 30, 200}, {1, 1, 1, 1}, F::Parameter1},
        {"circle", CloKoutenKind::En, kClothoid, {1025, 2020, 8}, F::None},
        {"circle radius 0", CloKoutenKind::En, kClothoid, {1025, 2020, 0}, F::Radius},
        {"circle radius below 0", CloKoutenKind::En, kClothoid, {1025, 2020, -8}, F::Radius},
        {"clothoid", CloKoutenKind::Kurosoido, kClothoid, {80, 1040, 2035, 240, 150}, F::None},
        {"parameter 0 of clothoid 2", CloKoutenKind::Kurosoido, kClothoid, {0, 1040, 2035, 240, 150}, F::Parameter2},
        {"clothoid 2 shorter than a micrometre", CloKoutenKind::Kurosoido, kClothoid, {0.01, 1040, 2035, 240, 150},
         F::Parameter2},
        {"clothoid 2 of a micrometre", CloKoutenKind::Kurosoido, kClothoid, {0.001, 1040, 2035, 240, 1}, F::None},
        {"parameter 0 and radius 0", CloKoutenKind::En, {0, 1000, 2000, 30, 0}, {1025, 2020, 8}, F::Parameter1},
        // The calculation itself stops at a radius of 0 (RunTimeErrors).
        {"radius 0 at the KE", CloKoutenKind::En, {100, 1000, 2000, 30, 0}, {1025, 2020, 8}, F::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CloKoutenInputFault(c.kind, {c.clothoid, c.second}), c.fault) << c.name;
}

// The refinement stays on the clothoid, settles near tangency and near a
// tangent along the Y axis, and reports what does not settle.
TEST(CloKoutenKeisan, RefinementFaults)
{
    // Fault: the step from L near 0 went behind the KA, where the unsigned
    // clothoid mirrors back, and L doubled until it overflowed.
    const Lines throughKA = calculate(CloKoutenKind::En, kClothoid, {1020, 2000, 20}, 6);
    EXPECT_EQ(textsOf(throughKA, "緩和曲線長"), (std::vector<std::string>{"34.248678", "0.000000"}));

    // Fault: a straight 1 µm inside the tangent at L 25 (a table point) was
    // not refined: its two crossings, about 0.028 m either side, are listed.
    double X = 0, Y = 0, T = 0;
    KurosoidoTen(100, 1, 1000, 2000, 30, 25, Chord::Unsigned, X, Y, T);
    const double t = T / 57.2957795130823;
    const double X1 = X - std::sin(t) * 1e-6 - 5 * std::cos(t), Y1 = Y + std::cos(t) * 1e-6 - 5 * std::sin(t);
    const double X2 = X1 + 10 * std::cos(t), Y2 = Y1 + 10 * std::sin(t);
    const std::vector<double> L = numbersOf(calculate(CloKoutenKind::Tyokusen, kClothoid, {X1, Y1, X2, Y2}, 6),
                                            "緩和曲線長");
    const std::vector<ExactCrossing> exact =
        crossingsBySubdivision(exactClothoidCurve(100, 1, 1000, 2000, 30, 50), exactLine(X1, Y1, X2, Y2, 10));
    ASSERT_EQ(L.size(), 2u);
    ASSERT_EQ(exact.size(), 2u);
    EXPECT_NEAR(std::min(L[0], L[1]), static_cast<double>(exact[0].p1), 1e-6);
    EXPECT_NEAR(std::max(L[0], L[1]), static_cast<double>(exact[1].p1), 1e-6);

    // Fault: a tangent 1e-7° from 90° at coordinates of a zone never settled
    // (its slope lost every digit). The straight runs along X through the
    // point where the tangent is at 90° + 1e-7°.
    const Rows zone = {100, -123456.789, 98765.432, 87.252, 200};
    const double T0 = dmmssToDegrees(zone[3]);
    const double Lx = 100 * std::sqrt(2 * (90 + 1e-7 - T0) / 57.2957795130823);
    KurosoidoTen(100, 1, zone[1], zone[2], T0, Lx, Chord::Unsigned, X, Y, T);
    ASSERT_NEAR(T, 90 + 1e-7, 1e-9);
    const Lines steep = calculate(CloKoutenKind::Tyokusen, zone, {X - 10, Y, X + 10, Y}, 6);
    ASSERT_EQ(numbersOf(steep, "緩和曲線長").size(), 1u);
    EXPECT_NEAR(numbersOf(steep, "緩和曲線長")[0], Lx, 1e-6);
}

// Far out, where the coordinates keep no digit of 1e-7 m, the first crossing
// of the reference circle does not settle: it is listed as such in its place,
// the second as usual, and only that one is counted.
TEST(CloKoutenKeisan, AnUnsettledIntersectionIsListedInItsPlace)
{
    const Lines lines =
        calculate(CloKoutenKind::En, {100, 1e11, 1e11, 30, 200}, {1e11 + 25, 1e11 + 20, 8});
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(Lines(lines.begin() + 3, lines.begin() + 8),
              (Lines{" 交点（1)", "交点の計算が収束しませんでした。", "", " 交点（2)                    m",
                     "     緩和曲線長 =          25.078"}));
    EXPECT_EQ(listedCount(lines), 1);
}

// Tables of random chords near the reference clothoid (long and short, through
// its table points, along its chords) against it: for every outer chord the
// block search lists exactly what the loop over every chord pair lists.
TEST(TenretsuKousa, FindsWhatEveryChordPairFinds)
{
    const PointTable Q = CloTenretsu(100, 1000, 2000, 30, 0.05, 1);
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> point(0, PointTable::kChords);
    const auto near = [&](double spread) {
        const TablePoint& q = Q[point(random)];
        return TablePoint{q.X + spread * (unit(random) - 0.5), q.Y + spread * (unit(random) - 0.5), 0};
    };
    // Each table: how its points are placed.
    const std::vector<std::function<TablePoint(int)>> placements = {
        [&](int) { return near(60); },                             // long chords across the whole clothoid
        [&](int) { return near(0.2); },                            // short chords among its own
        [&](int i) { return i % 2 ? Q[point(random)] : near(2); }, // through its table points
        [&, c = 0](int i) mutable { // every other chord one of its own, the others between its points
            if (i % 2 == 0)
                c = point(random) % PointTable::kChords;
            return Q[i % 2 == 0 ? c : c + 1];
        },
    };
    for (std::size_t table = 0; table < placements.size(); ++table) {
        std::array<TablePoint, PointTable::kPoints> points;
        for (int i = 0; i < PointTable::kPoints; ++i)
            points[static_cast<std::size_t>(i)] = placements[table](i);
        const PointTable outer(points);
        int crossed = 0;
        for (int W = 0; W < PointTable::kChords; ++W) {
            CrossingList every, blocks;
            std::optional<int> everyError, blocksError;
            try {
                everyChordPair(W, outer, Q, every);
            } catch (const RuntimeError& e) {
                everyError = e.number();
            }
            try {
                TenretsuKousa(W, outer, Q, blocks);
            } catch (const RuntimeError& e) {
                blocksError = e.number();
            }
            ASSERT_EQ(blocksError, everyError) << "table " << table << ", chord " << W;
            ASSERT_EQ(blocks.size(), every.size()) << "table " << table << ", chord " << W;
            for (int n = 0; n < every.size(); ++n) {
                EXPECT_EQ(blocks[n].k, every[n].k) << "table " << table << ", chord " << W;
                EXPECT_EQ(blocks[n].X, every[n].X) << "table " << table << ", chord " << W;
                EXPECT_EQ(blocks[n].Y, every[n].Y) << "table " << table << ", chord " << W;
            }
            crossed += every.size() > 0 ? 1 : 0;
        }
        // Enough chords cross for the comparison to mean something.
        EXPECT_GT(crossed, 100) << "table " << table;
    }
}

// The whole search of the reference circle and clothoid cases, of the third
// intersection, and of a circle and a clothoid within a micrometre (whose
// chords the block search passes over once their intersection is recorded), as
// one million chord pairs and by blocks.
TEST(TenretsuKousa, WholeSearchesAgreeWithEveryChordPair)
{
    const PointTable Q = CloTenretsu(100, 1000, 2000, 30, 0.05, 1);
    const PointTable third = CloTenretsu(100, 0, 0, 0, 0.05, 1);
    const PointTable micro = CloTenretsu(0.01, 1000, 2000, 30, 1e-10, 1);
    struct Case {
        const char* name;
        const PointTable& inner;
        PointTable outer;
    } const cases[] = {
        {"circle", Q, EnTenretsu(1025, 2020, 8)},
        {"clothoid", Q, CloTenretsu(80, 1040, 2035, 240, 80.0 * 80 / 150 / 1000, 1)},
        {"third intersection", third, EnTenretsu(8.735, 409.214, 409.234)},
        {"within a micrometre", micro, EnTenretsu(1000 + 4e-8, 2000 + 2e-8, 3e-8)},
    };
    for (const Case& c : cases) {
        CrossingList every, blocks;
        int everyError = 0, blocksError = 0;
        try {
            everyChordPair(c.outer, c.inner, every);
        } catch (const RuntimeError& e) {
            everyError = e.number();
        }
        try {
            for (int W = 0; W < PointTable::kChords; ++W)
                TenretsuKousa(W, c.outer, c.inner, blocks);
        } catch (const RuntimeError& e) {
            blocksError = e.number();
        }
        EXPECT_EQ(blocksError, everyError) << c.name;
        EXPECT_GT(every.size(), 0) << c.name;
        ASSERT_EQ(blocks.size(), every.size()) << c.name;
        for (int n = 0; n < every.size(); ++n) {
            EXPECT_EQ(blocks[n].k, every[n].k) << c.name;
            EXPECT_EQ(blocks[n].j, every[n].j) << c.name;
        }
    }
}

} // namespace
