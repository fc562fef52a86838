// The levelling book by the height-of-instrument method: the sample book closed
// and open, small books of other shapes, the sharing of the misclosure, and the
// books that cannot be reduced. Reference heights come from
// level_book_reference.py (a rise-and-fall reduction in exact decimals).

#include "core/runtime_error.h"
#include "heights/level_book.h"

#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

namespace {

using Kind = LevelRowKind;
// An empty cell; a zero is a value, as the cases with a zero Fs and a 0.000 end height show.
constexpr auto blank = std::nullopt;

// The sample book: Bs and Fs of each row, the start height on row 1 and the
// end height on row 51.
std::vector<LevelRow> sampleBook()
{
    // Seven rows carry a Bs, hence seven set-ups, closed by the Fs on rows 2, 4, 15, 20, 28, 38
    // and 51.
    const struct {
        std::optional<double> Bs, Fs;
    } sights[] = {{1.236, blank}, {1.921, 0.581}, {blank, 1.260}, {2.425, 0.959}, {blank, 2.168}, {blank, 2.034},
                  {blank, 1.991}, {blank, 1.560}, {blank, 1.538}, {blank, 1.290}, {blank, 1.273}, {blank, 0.499},
                  {blank, 2.610}, {blank, 1.090}, {1.392, 0.996}, {blank, 1.310}, {blank, 4.793}, {blank, 4.790},
                  {blank, 2.610}, {3.085, 2.019}, {blank, 2.581}, {blank, 3.332}, {blank, 4.460}, {blank, 3.520},
                  {blank, 1.610}, {blank, 1.330}, {blank, 1.241}, {1.502, 2.354}, {blank, 1.984}, {blank, 1.772},
                  {blank, 1.590}, {blank, 1.314}, {blank, 1.360}, {blank, 1.367}, {blank, 1.380}, {blank, 1.430},
                  {blank, 1.740}, {2.062, 1.733}, {blank, 2.040}, {blank, 1.740}, {blank, 1.734}, {blank, 1.512},
                  {blank, 1.730}, {blank, 1.870}, {blank, 1.960}, {blank, 2.210}, {blank, 2.210}, {blank, 2.131},
                  {blank, 1.957}, {blank, 1.332}, {blank, 0.593}};
    std::vector<LevelRow> rows;
    for (const auto& s : sights)
        rows.push_back({s.Bs, s.Fs, blank});
    rows.front().height = 1504.689;
    rows.back().height = 1509.081;
    // The reduction stops at the first row without sights, so these blank rows leave book.rows at
    // 51.
    rows.resize(200); // the rest of the grid, blank
    return rows;
}

LevelBook reduced(const std::vector<LevelRow>& rows)
{
    LevelBook book;
    // A fault is reported, but the book is still returned and the caller's checks run on whatever
    // it holds.
    EXPECT_EQ(reduceLevelBook(rows, book), LevelBookFault::None);
    return book;
}

TEST(LevelBook, SampleBookClosesOnItsEndHeight)
{
    const LevelBook book = reduced(sampleBook());
    EXPECT_EQ(book.rows, 51);
    EXPECT_EQ(book.setUps, 7);
    // sumBs adds the seven back sights; sumFs only the seven closing fore sights, 0.581 + 0.959 +
    // 0.996 + 2.019 + 2.354 + 1.733 + 0.593, not the intermediate ones.
    EXPECT_NEAR(book.sumBs, 13.623, 1e-12);
    EXPECT_NEAR(book.sumFs, 9.235, 1e-12);
    EXPECT_TRUE(book.closed);
    // 1504.689 + 13.623 − 9.235 = 1509.077 against the known 1509.081: the book comes out 4 mm
    // low, so misclosure is computed minus known.
    EXPECT_NEAR(book.misclosure, -0.004, 1e-12);
    EXPECT_EQ(book.totalCorrection, 4);
    // The 4 mm over seven set-ups by rounded running totals: 4/7 × k rounds to 1, 1, 2, 2, 3, 3,
    // 4, whose steps are 1, 0, 1, 0, 1, 0, 1.
    EXPECT_EQ(book.corrections, (std::vector<int32_t>{1, 0, 1, 0, 1, 0, 1}));

    // Rows 2 to 51, from the rise-and-fall reduction.
    const double heights[] = {
        1505.345, 1506.006, 1506.307, 1506.564, 1506.698, 1506.741, 1507.172, 1507.194, 1507.442, 1507.459,
        1508.233, 1506.122, 1507.642, 1507.737, 1507.819, 1504.336, 1504.339, 1506.519, 1507.110, 1507.614,
        1506.863, 1505.735, 1506.675, 1508.585, 1508.865, 1508.954, 1507.842, 1507.360, 1507.572, 1507.754,
        1508.030, 1507.984, 1507.977, 1507.964, 1507.914, 1507.604, 1507.611, 1507.633, 1507.933, 1507.939,
        1508.161, 1507.943, 1507.803, 1507.713, 1507.463, 1507.463, 1507.542, 1507.716, 1508.341, 1509.081};
    ASSERT_EQ(book.lines.size(), 51u);
    EXPECT_EQ(book.lines[0].kind, Kind::Start);
    // The start height plus row 1's Bs: 1504.689 + 1.236.
    EXPECT_NEAR(book.lines[0].instrumentHeight, 1505.925, 1e-9);
    // Heights carry the corrections so far: row 2 is 1505.925 − 0.581 + 0.001 = 1505.345, and
    // later rows build on that corrected value.
    for (std::size_t j = 1; j < 51; ++j)
        EXPECT_NEAR(book.lines[j].height, heights[j - 1], 1e-9) << "row " << j + 1;

    // The corrections on the rows that close the set-ups.
    const struct {
        int row;
        Kind kind;
        int32_t correction;
    } closing[] = {{2, Kind::SetUpChange, 1}, {4, Kind::SetUpChange, 0},  {15, Kind::SetUpChange, 1},
                   {20, Kind::SetUpChange, 0}, {28, Kind::SetUpChange, 1}, {38, Kind::SetUpChange, 0},
                   {51, Kind::Last, 1}};
    for (const auto& c : closing) {
        EXPECT_EQ(book.lines[static_cast<std::size_t>(c.row - 1)].kind, c.kind) << "row " << c.row;
        EXPECT_EQ(book.lines[static_cast<std::size_t>(c.row - 1)].correction, c.correction) << "row " << c.row;
    }
    // Row 3 has only an Fs, so it is read from row 2's instrument height: 1507.266 − 1.260 =
    // 1506.006.
    EXPECT_EQ(book.lines[2].kind, Kind::Intermediate);
    EXPECT_NEAR(book.lines[1].instrumentHeight, 1507.266, 1e-9);
}

TEST(LevelBook, SampleBookWithoutEndHeightIsOpen)
{
    std::vector<LevelRow> rows = sampleBook();
    // With the end height blank the book is open: He is the reduced 1509.077 and no millimetre is
    // shared.
    rows[50].height = blank;
    const LevelBook book = reduced(rows);
    EXPECT_FALSE(book.closed);
    EXPECT_NEAR(book.He, 1509.077, 1e-9);
    EXPECT_EQ(book.misclosure, 0.0);
    EXPECT_EQ(book.corrections, (std::vector<int32_t>(7, 0)));
    const struct {
        int row;
        double height;
    } expected[] = {{2, 1505.344}, {3, 1506.005}, {27, 1508.952}, {28, 1507.839}, {51, 1509.077}};
    for (const auto& e : expected)
        EXPECT_NEAR(book.lines[static_cast<std::size_t>(e.row - 1)].height, e.height, 1e-9) << "row " << e.row;
}

// Small books worked by hand (and by the rise-and-fall reduction).
TEST(LevelBook, SmallBooks)
{
    // First case traced: 100 + 1.5 = 101.5, row 2 is 100.700 plus 1 mm, row 3 reads from 101.901,
    // and the book reduces to 100.400 against 100.402. The third shares only whole millimetres:
    // 12.7 mm gives 12, from running totals 2.4, 4.8, 7.2, 9.6, 12. The fifth reduces to 9466.331,
    // 16 mm short.
    struct Case {
        const char* name;
        std::vector<LevelRow> rows;
        bool closed;
        std::vector<int32_t> corrections;
        std::vector<Kind> kinds;
        std::vector<double> heights;         // rows 2 ... n
        std::vector<double> instrumentHeights; // row 1 and the set-up changes
    } const cases[] = {
        {"three set-ups closing 2 mm low: 1, 0, 1",
         {{1.5, blank, 100.0}, {1.2, 0.8, blank}, {blank, 1.4, blank}, {0.9, 1.1, blank}, {blank, 1.3, 100.402}},
         true,
         {1, 0, 1},
         {Kind::Start, Kind::SetUpChange, Kind::Intermediate, Kind::SetUpChange, Kind::Last},
         {100.701, 100.501, 100.801, 100.402},
         {101.5, 101.901, 101.701}},
        {"open, with an inverted staff on a ceiling point and a zero Fs",
         {{2.345, blank, 12.0}, {blank, -1.21, blank}, {blank, 0.0, blank}, {0.456, 3.21, blank}, {blank, 1.0, blank}},
         false,
         {0, 0},
         {Kind::Start, Kind::Intermediate, Kind::NoSight, Kind::SetUpChange, Kind::Last},
         {15.555, 0.0, 11.135, 10.591},
         {14.345, 11.591}},
        {"12.7 mm is 12 over five set-ups: 2, 3, 2, 3, 2",
         {{1.0, blank, 10.0}, {1.0, 1.0, blank}, {1.0, 1.0, blank}, {1.0, 1.0, blank}, {1.0, 1.0, blank},
          {blank, 0.5, 10.5127}},
         true,
         {2, 3, 2, 3, 2},
         {Kind::Start, Kind::SetUpChange, Kind::SetUpChange, Kind::SetUpChange, Kind::SetUpChange, Kind::Last},
         {10.002, 10.005, 10.007, 10.010, 10.512},
         {11.0, 11.002, 11.005, 11.007, 11.010}},
        {"an end benchmark of 0.000 closes the book",
         {{1.0, blank, 0.5}, {blank, 1.497, 0.0}},
         true,
         {-3},
         {Kind::Start, Kind::Last},
         {0.0},
         {1.5}},
        // Sums of heights above 8192 m carry rounding beyond 1e-9 mm.
        {"whole millimetres at great heights lose none",
         {{1.2, blank, 9467.147}, {blank, 2.016, 9466.347}},
         true,
         {16},
         {Kind::Start, Kind::Last},
         {9466.347},
         {9468.347}},
        {"the book ends before a row without sights",
         {{1.0, blank, 10.0}, {blank, 0.5, blank}, {blank, blank, 3.0}, {1.0, 2.0, blank}},
         false,
         {0},
         {Kind::Start, Kind::Last},
         {10.5},
         {11.0}},
    };
    // A zero Fs on a row without Bs makes a NoSight row that does not end the book, while a row
    // with neither sight ends it although it holds a height.
    for (const auto& c : cases) {
        const LevelBook book = reduced(c.rows);
        EXPECT_EQ(book.closed, c.closed) << c.name;
        EXPECT_EQ(book.corrections, c.corrections) << c.name;
        ASSERT_EQ(book.lines.size(), c.kinds.size()) << c.name;
        std::size_t changes = 0;
        for (std::size_t j = 0; j < c.kinds.size(); ++j) {
            const LevelLine& line = book.lines[j];
            EXPECT_EQ(line.kind, c.kinds[j]) << c.name << ", row " << j + 1;
            if (j > 0 && line.kind != Kind::NoSight) {
                EXPECT_NEAR(line.height, c.heights[j - 1], 1e-9) << c.name << ", row " << j + 1;
            }
            // Only Start and SetUpChange rows have an instrument height to check, taken from
            // instrumentHeights in order.
            if (line.kind == Kind::Start || line.kind == Kind::SetUpChange) {
                EXPECT_NEAR(line.instrumentHeight, c.instrumentHeights[changes++], 1e-9) << c.name << ", row " << j + 1;
            }
        }
    }
}

TEST(LevelBook, BooksThatCannotBeReduced)
{
    struct Case {
        const char* name;
        std::vector<LevelRow> rows;
        LevelBookFault fault;
        // book.rows after the fault: a missing start height, an Fs on row 1 or a start height
        // without any Bs leave it 0, while a zero Bs and a Bs on the last row leave it at the rows
        // counted.
        int16_t rowsRead;
    } const cases[] = {
        {"no start height", {{1.0, blank, blank}, {blank, 1.0, blank}}, LevelBookFault::NoStartHeight, 0},
        {"an empty grid", std::vector<LevelRow>(200), LevelBookFault::NoStartHeight, 0},
        {"no rows at all", {}, LevelBookFault::NoStartHeight, 0},
        {"only the start height", {{blank, blank, 10.0}, {blank, 1.0, blank}}, LevelBookFault::NoSetUp, 0},
        // The closing sums would count it, the heights never.
        {"an Fs on the first row", {{1.0, 0.5, 10.0}, {blank, 1.0, blank}}, LevelBookFault::ForeSightOnFirstRow, 0},
        {"an Fs alone on the first row", {{blank, 0.5, 10.0}, {1.0, 1.0, blank}, {blank, 1.0, blank}},
         LevelBookFault::ForeSightOnFirstRow, 0},
        {"a Bs of zero is none", {{0.0, blank, 10.0}, {blank, 1.0, blank}}, LevelBookFault::NoSetUp, 2},
        {"a Bs on the last row", {{1.0, blank, 10.0}, {1.4, 1.0, 12.0}}, LevelBookFault::BackSightOnLastRow, 2},
        {"one row with a Bs", {{1.0, blank, 10.0}}, LevelBookFault::BackSightOnLastRow, 1},
    };
    for (const auto& c : cases) {
        LevelBook book;
        EXPECT_EQ(reduceLevelBook(c.rows, book), c.fault) << c.name;
        EXPECT_EQ(book.rows, c.rowsRead) << c.name;
        // On any fault no line is produced.
        EXPECT_TRUE(book.lines.empty()) << c.name;
    }
}

// A first row whose Bs is too small to count (here 0.05 mm) starts at the
// benchmark's height, as the sums take it: the book still closes, and the
// last row takes no correction.
TEST(LevelBook, FirstRowWithoutBackSight)
{
    const LevelBook book = reduced({{0.00005, blank, 10.0}, {1.0, 0.5, blank}, {blank, 0.3, 10.202}});
    EXPECT_EQ(book.setUps, 1);
    EXPECT_EQ(book.corrections, (std::vector<int32_t>{2}));
    EXPECT_NEAR(book.lines[0].instrumentHeight, 10.0, 1e-12);
    // The sums give 10 + 1.0 − 0.8 = 10.200 against 10.202; the one set-up's 2 mm lands on row 2,
    // 10 − 0.5 + 0.002 = 9.502, so row 3 reads 10.502 − 0.3 = 10.202 with nothing left.
    EXPECT_NEAR(book.lines[1].height, 9.502, 1e-9);
    EXPECT_EQ(book.lines[2].correction, 0);
    EXPECT_NEAR(book.lines[2].height, 10.202, 1e-9);
}

// An Fs on the first row too small to count (here 0.05 mm) is left out of the
// sums as it is out of the heights: the open book ends where its heights do.
TEST(LevelBook, FirstRowForeSightTooSmallToCount)
{
    const LevelBook book = reduced({{1.0, 0.00005, 10.0}, {blank, 0.5, blank}});
    // 10 + 1.0 − 0.5: the tiny Fs neither raises ForeSightOnFirstRow nor lowers He.
    EXPECT_NEAR(book.He, 10.5, 1e-12);
    EXPECT_NEAR(book.lines[1].height, 10.5, 1e-12);
}

TEST(LevelBook, ValuesBeyondTheDoubleRangeRaiseOverflow)
{
    const double huge = std::numeric_limits<double>::max();
    // The first three books each add or subtract two values near the double's largest; the fourth
    // has a misclosure of 1e7 m.
    const std::vector<LevelRow> books[] = {
        {{huge, blank, huge}, {blank, 1.0, blank}},
        {{huge, blank, 0.0}, {huge, 1.0, blank}, {blank, -huge, blank}},
        {{1.0, blank, huge}, {blank, 1.0, -huge}},
        {{1.0, blank, 0.0}, {blank, 1.0, 1e7}}, // a correction of 1e10 mm leaves 32 bits
    };
    for (const auto& rows : books) {
        LevelBook book;
        // Overflow arrives as a thrown RuntimeError, not as a LevelBookFault.
        try {
            reduceLevelBook(rows, book);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), RuntimeError::Overflow);
        }
    }
}

TEST(SpreadCorrection, FollowsTheRoundedRunningTotal)
{
    // Each correction is the step between running totals total × k / count rounded to whole
    // millimetres: 3 over 2 gives 1.5 → 2, then 3, so 2 and 1; −2 over 3 gives −1, −1, −2, so −1,
    // 0, −1.
    struct Case {
        int32_t total;
        int16_t count;
        std::vector<int32_t> corrections;
    } const cases[] = {
        {2, 3, {1, 0, 1}},
        {4, 7, {1, 0, 1, 0, 1, 0, 1}},
        {-2, 3, {-1, 0, -1}},
        {0, 4, {0, 0, 0, 0}},
        {7, 1, {7}},
        {3, 2, {2, 1}},
        {1, 2, {1, 0}},
        // The running total 7.5 at set-up 11 rounds up: computed as 15 / 22 x 11
        // in floating point it falls just short of the half.
        {15, 22, {1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> corrections;
        spreadCorrection(c.total, c.count, corrections);
        EXPECT_EQ(corrections, c.corrections) << c.total << " over " << c.count;
    }
}

TEST(SpreadCorrection, AddsUpToTheTotalWithRunningTotalsWithinHalfAMillimetre)
{
    for (int32_t total : {-1000, -37, -1, 1, 13, 999, 2147483647}) {
        for (int16_t count : std::initializer_list<int16_t>{1, 2, 7, 22, 94, 199, 200}) {
            std::vector<int32_t> corrections;
            spreadCorrection(total, count, corrections);
            long double running = 0;
            for (std::size_t k = 1; k <= corrections.size(); ++k) {
                running += corrections[k - 1];
                // total × k is exact in long double, where int32 arithmetic would overflow at the
                // largest total.
                const long double exact = static_cast<long double>(total) * k / count;
                EXPECT_LE(std::fabs(running - exact), 0.5L) << total << " over " << count << ", set-up " << k;
            }
            // The steps add back to the whole total, so no millimetre is lost or gained.
            EXPECT_EQ(running, total) << total << " over " << count;
        }
    }
}

TEST(SpreadCorrection, NoSetUpRaisesDivisionByZero)
{
    std::vector<int32_t> corrections;
    // A zero count raises DivisionByZero with a nonzero total and Overflow with a zero one, as 0 /
    // 0 does in the other routines.
    for (const auto& [total, number] : {std::pair{4, RuntimeError::DivisionByZero}, {0, RuntimeError::Overflow}}) {
        try {
            spreadCorrection(total, 0, corrections);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), number);
        }
    }
}

} // namespace
