// Regional mesh codes: the codes of typed points (their digits worked out exactly
// from the typed d.mmss), the screen's checks, and the corners of a code.
#include "core/field_number.h"
#include "core/runtime_error.h"
#include "geodesy/mesh_checks.h"
#include "geodesy/mesh_code_part.h"
#include "geodesy/mesh_codes.h"
#include "geodesy/mesh_corners.h"

#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

struct CodeCase {
    const char* name;
    const char* B; // as typed
    const char* L;
    const char* first;
    const char* second;
    const char* third;
};

constexpr CodeCase kCodeCases[] = {
    {"inside a third-level cell", "35.4031", "139.4546", "5339", "46", "11"},
    {"whole degrees", "35", "139", "5239", "40", "00"},
    {"first-level corner", "36", "140", "5440", "00", "00"},
    {"north-east end of the range", "90", "180", "13580", "00", "00"},
    {"south-west end of the range, parts not padded", "0", "100", "00", "00", "00"},
    // Floating-point steps gave a third-level longitude digit of -1 on this 7'30" line ("3927-24-5-1").
    {"on a second-level column line", "26.1230", "127.3000", "3927", "24", "50"},
    // The same fault on another line ("3622-41-0-1").
    {"on another second-level column line", "24.2000", "122.0730", "3622", "41", "00"},
    // A whole-second corner point fell into the cell to its south-west ("5339-46-01").
    {"on the south-west corner of a cell", "35.4030", "139.4545", "5339", "46", "11"},
    // Minutes of 60 gave a second-level digit of 8 ("5340-48-10").
    {"sixty minutes typed", "35.4031", "139.6000", "5340", "40", "10"},
    // 6e-6" west of the 45" line 178°44'15" as typed: to the nearest ten-thousandth of a second it is on it.
    {"typed a hair off a line", "20.300262793270001", "178.43749999940337", "3078", "65", "09"},
    // A seconds field of 99.99995″ or more is the next minute's 00.0000″ of the
    // typed digits, not 100″ of the minute before (139°49′99.99…″ is 139°50′).
    {"seconds rounding into the next minute", "35.4031", "139.49999999999929", "5339", "46", "16"},
};

TEST(meshCodes, TypedPoints)
{
    for (const auto& c : kCodeCases) {
        MeshCodes codes;
        meshCodes(readFieldNumber(c.B), readFieldNumber(c.L), codes);
        EXPECT_EQ(codes.first, c.first) << c.name;
        EXPECT_EQ(codes.second, c.second) << c.name;
        EXPECT_EQ(codes.third, c.third) << c.name;
    }
}

std::string dmmss(int seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// Every 45" meridian from 122° to 154° and every 30" parallel from 20° to 46°, typed
// as d.mmss, lies in the cell to its east or north: a cell holds its west and south
// edges (the floating-point steps missed 24 of the 257 7'30" meridians alone).
TEST(meshCodes, EveryCellHoldsItsWestAndSouthEdges)
{
    for (int seconds = 122 * 3600; seconds <= 154 * 3600; seconds += 45) {
        MeshCodes codes;
        meshCodes(35.3, readFieldNumber(dmmss(seconds)), codes);
        const int inDegree = seconds % 3600;
        const std::string expected = std::to_string(seconds / 3600 - 100) + std::to_string(inDegree / 450) +
                                     std::to_string(inDegree % 450 / 45);
        EXPECT_EQ(codes.first.substr(2) + codes.second[1] + codes.third[1], expected) << dmmss(seconds);
    }
    for (int seconds = 20 * 3600; seconds <= 46 * 3600; seconds += 30) {
        MeshCodes codes;
        meshCodes(readFieldNumber(dmmss(seconds)), 139.3, codes);
        const int inRow = seconds % 2400;
        const std::string expected =
            std::to_string(seconds / 2400) + std::to_string(inRow / 300) + std::to_string(inRow % 300 / 30);
        EXPECT_EQ(codes.first.substr(0, 2) + codes.second[0] + codes.third[0], expected) << dmmss(seconds);
    }
}

struct CheckCase {
    const char* name;
    double B, L; // d.mmss
    MeshCheck expected;
};

constexpr CheckCase kPointChecks[] = {
    {"both ends of the ranges", 90, 180, MeshCheck::Passed},
    {"other ends of the ranges", 0, 100, MeshCheck::Passed},
    {"latitude below 0", -0.0001, 139, MeshCheck::LatitudeOutOfRange},
    {"latitude above 90", 90.0001, 139, MeshCheck::LatitudeOutOfRange},
    {"longitude below 100", 35, 99.9999, MeshCheck::LongitudeOutOfRange},
    {"longitude above 180", 35, 180.0001, MeshCheck::LongitudeOutOfRange},
    {"latitude tested first", -1, 99, MeshCheck::LatitudeOutOfRange},
};

TEST(checkMeshPoint, Ranges)
{
    for (const auto& c : kPointChecks)
        EXPECT_EQ(checkMeshPoint(c.B, c.L), c.expected) << c.name;
}

TEST(checkSecondLevelCode, BelowSeventyEightAfterRoundingHalvesToEven)
{
    const struct {
        double value;
        MeshCheck expected;
    } cases[] = {
        {77, MeshCheck::Passed},
        {18, MeshCheck::Passed},
        {76.5, MeshCheck::Passed}, // rounds to 76
        {77.49, MeshCheck::Passed},
        {78, MeshCheck::SecondLevelCodeMissing},
        {77.5, MeshCheck::SecondLevelCodeMissing}, // rounds to 78
        {1e10, MeshCheck::SecondLevelCodeMissing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkSecondLevelCode(c.value), c.expected) << c.value;
}

TEST(meshCodePart, CutOrPaddedAndBlankAsZeros)
{
    const struct {
        const char* field;
        int16_t length;
        const char* part;
        bool blank;
    } cases[] = {
        {"5339", 4, "5339", false},  {"533", 4, "533 ", false}, {"533912", 4, "5339", false},
        {"", 4, "0000", true},       {"   ", 4, "0000", true},   {"    7", 4, "0000", true}, // cut to blanks
        {"4", 2, "4 ", false},       {"", 2, "00", true},
    };
    for (const auto& c : cases) {
        std::string part;
        bool blank = !c.blank;
        meshCodePart(c.field, c.length, part, blank);
        EXPECT_EQ(part, c.part) << '"' << c.field << '"';
        EXPECT_EQ(blank, c.blank) << '"' << c.field << '"';
    }
}

// d°m's" in degrees.
constexpr double deg(int d, int m, int s) { return d + m / 60.0 + s / 3600.0; }

struct CornerCase {
    const char* name;
    MeshLevel level;
    const char *part1, *part2, *part3;
    double southWestB, southWestL, northEastB, northEastL;
};

const CornerCase kCornerCases[] = {
    {"first level", MeshLevel::First, "5339", "", "", deg(35, 20, 0), deg(139, 0, 0), deg(36, 0, 0), 140},
    {"third level", MeshLevel::Third, "5339", "46", "11", deg(35, 40, 30), deg(139, 45, 45), deg(35, 41, 0),
     deg(139, 46, 30)},
    {"last third-level cell", MeshLevel::Third, "5339", "77", "99", deg(35, 59, 30), deg(139, 59, 15), 36, 140},
    {"second level", MeshLevel::Second, "5339", "46", "", deg(35, 40, 0), deg(139, 45, 0), deg(35, 45, 0),
     deg(139, 52, 30)},
    {"blank first level", MeshLevel::First, "", "", "", 0, 100, deg(0, 40, 0), 101},
    {"short first level padded", MeshLevel::First, "533", "", "", 53 / 1.5, 103, 53 / 1.5 + 40 / 60.0, 104},
    {"parts below the level not read", MeshLevel::First, "5339", "x", "y", deg(35, 20, 0), 139, 36, 140},
};

TEST(meshCorners, CellOfACode)
{
    for (const auto& c : kCornerCases) {
        MeshCorners corners{};
        meshCorners(c.level, c.part1, c.part2, c.part3, corners);
        EXPECT_NEAR(corners.B[0], c.southWestB, 1e-12) << c.name;
        EXPECT_NEAR(corners.L[0], c.southWestL, 1e-12) << c.name;
        EXPECT_NEAR(corners.B[2], c.northEastB, 1e-12) << c.name;
        EXPECT_NEAR(corners.L[2], c.northEastL, 1e-12) << c.name;
        // north-west and south-east share a latitude and a longitude with those two
        EXPECT_EQ(corners.B[1], corners.B[2]) << c.name;
        EXPECT_EQ(corners.L[1], corners.L[0]) << c.name;
        EXPECT_EQ(corners.B[3], corners.B[0]) << c.name;
        EXPECT_EQ(corners.L[3], corners.L[2]) << c.name;
    }
}

TEST(meshCorners, DigitGroupThatIsNotANumberIsATypeMismatch)
{
    const struct {
        const char* name;
        MeshLevel level;
        const char *part1, *part2, *part3;
    } cases[] = {
        {"one-character second-level code", MeshLevel::Second, "5339", "4", ""},
        {"letter in the first level", MeshLevel::First, "53a9", "", ""},
        {"blank third-level latitude digit", MeshLevel::Third, "5339", "46", " 1"},
        {"full-width digit", MeshLevel::Second, "5339", "４６", ""},
        {"sign alone", MeshLevel::Second, "5339", "-3", ""},
    };
    for (const auto& c : cases) {
        MeshCorners corners{{1, 2, 3, 4}, {5, 6, 7, 8}};
        EXPECT_THAT([&] { meshCorners(c.level, c.part1, c.part2, c.part3, corners); },
                    testing::Throws<RuntimeError>(
                        testing::Property(&RuntimeError::number, RuntimeError::TypeMismatch)))
            << c.name;
        EXPECT_EQ(corners.B[0], 1) << "corners kept: " << c.name;
    }
}

} // namespace
