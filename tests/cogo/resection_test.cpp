// The resection list: every single solution with its distance from the mean,
// then the mean. Expected values: the sample data's published table, and
// points set out from a chosen new point by direction and distance (the
// forward problem), which the resection must bring back.

#include "cogo/resection_list.h"
#include "cogo/sub_KumiawaseKeisan.h"
#include "core/runtime_error.h"
#include "core/sub_Deg_Rad.h"
#include "core/sub_Hr.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Triple = std::array<double, 3>;

// The sample data the screen opens with.
const Triple kSampleX{200, 250, 220};
const Triple kSampleY{200, 300, 380};
const Triple kSampleReadings{dmmssToDegrees(0.0005), dmmssToDegrees(45.4745), dmmssToDegrees(78.5145)};
const Triple kSampleDistances{134.531, 150.338, 150.001};

const std::vector<std::string> kHeader{" 後方交会法", "", "  組合せ       Ｘ           Ｙ        残差",
                                       "                 m            m        m"};

std::vector<std::string> withHeader(std::vector<std::string> body)
{
    std::vector<std::string> lines = kHeader;
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

std::vector<std::string> listOf(const Triple& X, const Triple& Y, const Triple& A, const Triple& S, bool threePoint)
{
    std::vector<std::string> lines{"left over"};
    EXPECT_TRUE(resectionList(X, Y, A, S, threePoint, lines));
    return lines;
}

// The sample table digit for digit, which the misclosure of the whole triangle
// gives. Taking the misclosure as (beta + angle at P - 180) / 3 put every
// solution some 50 m off (mean 87.524, 289.684).
TEST(resectionList, SampleDataInBothMethods)
{
    EXPECT_EQ(listOf(kSampleX, kSampleY, kSampleReadings, kSampleDistances, true),
              withHeader({" Δ2,1,P       99.992      289.984    0.014", " Δ3,1,P      100.004      289.997    0.006",
                          " Δ1,2,P       99.995      289.993    0.005", " Δ3,2,P       99.994      290.016    0.019",
                          " Δ1,3,P      100.004      289.993    0.007", " Δ2,3,P      100.001      289.998    0.003", "",
                          "  平均値       99.998      289.997"}));
    EXPECT_EQ(listOf(kSampleX, kSampleY, kSampleReadings, kSampleDistances, false),
              withHeader({" Δ2,1,P      100.004      289.997    0.002", " Δ1,2,P      100.004      289.993    0.002", "",
                          "  平均値      100.004      289.995"}));
}

// Known points set out from P by their directions and distances: every
// solution is P itself.
TEST(resectionList, ExactDataGiveTheNewPointSixTimes)
{
    struct Case {
        const char* name;
        double PX, PY;
        Triple directions, distances; // from P, degrees and metres
        double zero;                   // direction of the reading 0
    } const cases[] = {
        {"clockwise, under 180 each", 1000, 2000, {10, 75, 140}, {150, 180, 120}, 10},
        {"around P (pair 1-3 spans 250)", -35000, 21000, {30, 130, 280}, {200, 90, 310}, 350},
        {"anticlockwise numbering", 12345.678, -9876.543, {300, 200, 120}, {95.5, 310.25, 42.125}, 0},
    };
    for (const auto& c : cases) {
        Triple X{}, Y{}, A{};
        for (std::size_t i = 0; i < 3; ++i) {
            X[i] = c.PX + c.distances[i] * std::cos(sub_Deg_Rad(c.directions[i]));
            Y[i] = c.PY + c.distances[i] * std::sin(sub_Deg_Rad(c.directions[i]));
            A[i] = c.directions[i] - c.zero;
        }
        char mean[64];
        std::snprintf(mean, sizeof mean, "  平均値%13.3f%13.3f", c.PX, c.PY);
        for (const bool threePoint : {true, false}) {
            const std::vector<std::string> lines = listOf(X, Y, A, c.distances, threePoint);
            ASSERT_EQ(lines.size(), threePoint ? 12u : 8u) << c.name;
            for (std::size_t i = 4; i + 2 < lines.size(); ++i) {
                char line[64];
                std::snprintf(line, sizeof line, "%13.3f%13.3f    0.000", c.PX, c.PY);
                EXPECT_EQ(lines[i].substr(lines[i].size() - 35), line) << c.name << ": " << lines[i];
            }
            EXPECT_EQ(lines.back(), mean) << c.name;
        }
    }
}

// With P inside the triangle of the known points the pair 1-3 spans more than
// 180 degrees from P: taken as it stood, the mean was 13.5 m off with
// residuals up to 35 m, without a message.
TEST(resectionList, PairSpanningMoreThanAHalfTurnFromP)
{
    const std::vector<std::string> lines =
        listOf({-34880, -35090, -35060}, {21010, 21110, 20880},
               {dmmssToDegrees(354.4549), dmmssToDegrees(119.1722), dmmssToDegrees(233.2606)}, {120.416, 142.127, 134.164},
               true);
    ASSERT_EQ(lines.size(), 12u);
    for (std::size_t i = 4; i < 10; ++i)
        EXPECT_EQ(lines[i].substr(lines[i].size() - 35), "   -35000.000    21000.000    0.000") << lines[i];
    EXPECT_EQ(lines.back(), "  平均値   -35000.000    21000.000");
}

TEST(resectionList, ReadingsOfAWholeTurnOrMoreAreTakenWithinOneTurn)
{
    const Triple turned{kSampleReadings[0] + 720, kSampleReadings[1] + 360, kSampleReadings[2] - 360};
    EXPECT_EQ(listOf(kSampleX, kSampleY, turned, kSampleDistances, true),
              listOf(kSampleX, kSampleY, kSampleReadings, kSampleDistances, true));
}

// Distances that miss a triangle by more than a millimetre list nothing;
// within a millimetre (near-collinear field data) they count as flat.
TEST(resectionList, DistancesThatCannotFormATriangle)
{
    struct Case {
        const char* name;
        Triple distances;
        bool listed;
    } const cases[] = {
        {"short of flat within a millimetre", {49.9995, 0, 50}, true},
        {"short by more than a millimetre", {49.9989, 0, 50}, false},
        {"one distance longer than the others together", {134.531, 0, 400}, false},
        {"a negative distance", {-50, 0, 50}, false},
    };
    // Known points 1 and 3 a hundred metres apart, P half-way between them.
    for (const auto& c : cases) {
        std::vector<std::string> lines{"left over"};
        EXPECT_EQ(resectionList({0, 0, 100}, {0, 0, 0}, {0, 0, 180}, c.distances, false, lines), c.listed) << c.name;
        EXPECT_EQ(lines.empty(), !c.listed) << c.name;
        if (c.listed) {
            EXPECT_EQ(lines.back(), "  平均値       50.000        0.000") << c.name;
        }
    }
}

TEST(resectionList, AZeroDistanceIsADivisionByZero)
{
    std::vector<std::string> lines;
    for (const Triple& distances : {Triple{0, 150.338, 150.001}, Triple{134.531, 150.338, 0}}) {
        try {
            resectionList(kSampleX, kSampleY, kSampleReadings, distances, true, lines);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), RuntimeError::DivisionByZero);
        }
    }
    // Known points 1 and 2 in one place: no pair there.
    EXPECT_THROW(resectionList({200, 200, 220}, {200, 200, 380}, kSampleReadings, kSampleDistances, true, lines),
                 RuntimeError);
}

} // namespace
