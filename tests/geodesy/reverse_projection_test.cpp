// The reverse projection table: its quoted rows and texts, the rows against the
// millimetre-by-millimetre search they replace, the shortcut, the bound for
// corrections that hardly grow, and the checks of the three fields.
#include "core/runtime_error.h"
#include "geodesy/reverse_projection_checks.h"
#include "geodesy/reverse_projection_rows.h"
#include "geodesy/reverse_projection_table.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// The search the closed form replaces: plane distances accumulated in steps of
// 1 mm, each threshold met in turn. Bounded here at the widest distance the table
// shows, where it gives the one row 9 999.999 / 0 as the operation does.
std::vector<ReverseProjectionRow> stepSearch(double H, double Ng, double m)
{
    if (std::fabs(H + Ng) < 1 && std::fabs(1 - m) < 1e-7)
        return {{500, 0}};
    std::vector<ReverseProjectionRow> rows;
    double t = 0.0005, s = 0.001;
    for (;;) {
        const double correction = (H + 6370000 + Ng) * (s / m) / 6370000 - s;
        if (std::fabs(correction) < t) {
            s += 0.001;
            if (s > 10000.0005)
                return {{9999.999, 0}};
            continue;
        }
        const auto mm = static_cast<int16_t>(std::floor(1000 * t));
        rows.push_back({s - 0.001, correction > 0 ? mm : static_cast<int16_t>(-mm)});
        if (s > 500 || rows.size() == 78)
            return rows;
        t += 0.001;
    }
}

struct Parameters {
    double H, Ng, m;
};

TEST(reverseProjectionRows, SameRowsAsTheMillimetreSearch)
{
    const Parameters cases[] = {
        {500, 40, 0.9999}, {0, 0, 0.9999},    {0, 0, 1.0001},        {1.5, 0, 1},        {-100, 0, 1},
        {2000, 35, 0.9999}, {100, 30, 0.99995}, {-50, 20, 1.00002},  {3000, 0, 1},       {0, 0, 0.9996},
        {250, 36.5, 0.99993}, {1200, -5, 1.00007}, {20000, 0, 1},    {0.4, 0.3, 1.0000004}, {8, 0, 1},
    };
    for (const auto& p : cases) {
        std::vector<ReverseProjectionRow> rows;
        reverseProjectionRows(p.H, p.Ng, p.m, rows);
        const auto expected = stepSearch(p.H, p.Ng, p.m);
        const auto where = testing::Message() << "H " << p.H << " Ng " << p.Ng << " m " << p.m;
        ASSERT_EQ(rows.size(), expected.size()) << where;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_NEAR(rows[i].distance, expected[i].distance, 1e-7) << where << " row " << i + 1;
            EXPECT_EQ(rows[i].correction, expected[i].correction) << where << " row " << i + 1;
        }
    }
}

struct TableCase {
    const char* name;
    Parameters p;
    std::size_t rows;
    std::vector<std::string> first; // the first row lines
    std::string last;
};

const TableCase kTableCases[] = {
    {"no correction to 500 m", {0, 0, 1}, 1, {"   500.000        0"}, "   500.000        0"},
    {"high site", {500, 40, 0.9999}, 78, {"     2.705        0", "     8.117       +1", "    13.528       +2"},
     "   419.393      +77"},
    {"sea level, last row past 500 m", {0, 0, 0.9999}, 51, {"     4.999        0", "    14.998       +1"},
     "   504.949      +50"},
    {"negative corrections", {0, 0, 1.0001}, 51, {"     5.000        0", "    15.001       -1"},
     "   505.050      -50"},
    {"first threshold beyond 500 m", {1.5, 0, 1}, 1, {"  2123.333        0"}, "  2123.333        0"},
    // The shortcut tested H + Ng < 1 with its sign and printed 500.000 / 0 here.
    {"below the reference surface", {-100, 0, 1}, 9, {"    31.850        0", "    95.550       -1"},
     "   541.450       -8"},
    // The search never ended when the height cancelled the scale factor.
    {"height cancels the scale factor", {600, 37, 1.0001}, 1, {"  9999.999        0"}, "  9999.999        0"},
    {"elevation alone cancels it", {637, 0, 1.0001}, 1, {"  9999.999        0"}, "  9999.999        0"},
};

TEST(reverseProjectionTable, QuotedTables)
{
    const std::vector<std::string> header = {"", "  逆投影補正量の計算", "", "  平面距離     補正量",
                                             "      m           mm"};
    for (const auto& c : kTableCases) {
        std::vector<std::string> lines;
        reverseProjectionTable(c.p.H, c.p.Ng, c.p.m, lines);
        ASSERT_EQ(lines.size(), header.size() + c.rows + 1) << c.name;
        EXPECT_TRUE(std::equal(header.begin(), header.end(), lines.begin())) << c.name;
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(lines[header.size() + i], c.first[i]) << c.name;
        EXPECT_EQ(lines[lines.size() - 2], c.last) << c.name;
        EXPECT_EQ(lines.back(), "       この表は迄表です。") << c.name;
    }
}

TEST(reverseProjectionRows, ScaleFactorZeroIsADivisionByZero)
{
    for (double H : {0.0, 500.0, -6370000.0}) {
        std::vector<ReverseProjectionRow> rows;
        EXPECT_THAT([&] { reverseProjectionRows(H, 0, 0, rows); },
                    testing::Throws<RuntimeError>(
                        testing::Property(&RuntimeError::number, RuntimeError::DivisionByZero)))
            << H;
    }
}

TEST(checkReverseProjectionFields, FirstEmptyFieldInOrder)
{
    const struct {
        const char *H, *Ng, *m;
        ReverseProjectionCheck expected;
    } cases[] = {
        {"500", "40", "0.9999", ReverseProjectionCheck::Passed},
        {"0", "0", "abc", ReverseProjectionCheck::Passed}, // reads as 0 later; only blanks are refused
        {"", "", "", ReverseProjectionCheck::HeightMissing},
        {"   ", "40", "1", ReverseProjectionCheck::HeightMissing},
        {"500", " ", "1", ReverseProjectionCheck::GeoidHeightMissing},
        {"500", "40", "", ReverseProjectionCheck::ScaleFactorMissing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkReverseProjectionFields(c.H, c.Ng, c.m), c.expected)
            << '"' << c.H << "\" \"" << c.Ng << "\" \"" << c.m << '"';
}

} // namespace
