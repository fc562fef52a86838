/*
 * Tests the number-to-text helpers: sub_Marume rounding to n decimals, the fixed-width texts of
 * fun_Dbl_Format (digits grouped by spaces) and fun_Dbl_Format2 (no grouping),
 * number_text::appendPlain, the split gradient text, and padding and cutting by display columns.
 * Each format case drives three checks: both fixed-width texts, and appendPlain against the
 * 40-column plain text with its padding removed. Overflows are checked through RuntimeError, and
 * widths are counted in display columns, where a double-byte character takes two.
 */
#include "core/display_width.h"
#include "core/fun_Dbl_Format.h"
#include "core/fun_Dbl_Format2.h"
#include "core/fun_Str_Format.h"
#include "core/number_text.h"
#include "core/runtime_error.h"
#include "core/split_gradient_text.h"
#include "core/sub_Marume.h"

#include <gtest/gtest.h>

namespace {

TEST(sub_Marume, HalvesAwayFromZeroAfterTheBias)
{
    // x rounded to n decimals. 1.005 is stored just below 1.005 yet must give 1.01, and halves go
    // away from zero, so -2.5 gives -3.
    struct Case {
        double x;
        int n;
        double expected;
    } const cases[] = {
        {2.5, 0, 3.0},          {-2.5, 0, -3.0},     {1.005, 2, 1.01},       {0.12345, 4, 0.1235},
        {-0.0005, 3, -0.001},   {12.3456, 2, 12.35}, {0.0, 3, 0.0},          {2147483647.4, 0, 2147483647.0},
        {-1234.5678, 3, -1234.568},
    };
    for (const auto& c : cases) {
        double r = 0;
        sub_Marume(c.x, static_cast<int16_t>(c.n), r);
        EXPECT_DOUBLE_EQ(r, c.expected) << c.x << " to " << c.n;
    }
}

TEST(sub_Marume, MayWriteIntoItsInput)
{
    double x = 1.005;
    // The input and the result are the same variable here.
    sub_Marume(x, 2, x);
    EXPECT_DOUBLE_EQ(x, 1.01);
}

TEST(sub_Marume, IntegerPartBeyond32BitsOverflows)
{
    // 2147483648 is one past the largest 32-bit int, and -2147483648 must also throw, although it
    // is the smallest 32-bit int.
    for (double x : {2147483648.0, -2147483648.0, 3e9, 1e300}) {
        double r = 0;
        try {
            sub_Marume(x, 3, r);
            ADD_FAILURE() << x;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), RuntimeError::Overflow) << x;
        }
    }
}

// w is the total width and d the number of decimals; grouped and plain are the expected texts of
// fun_Dbl_Format and fun_Dbl_Format2.
struct FormatCase {
    const char* name;
    double x;
    int w, d;
    const char* grouped; // fun_Dbl_Format
    const char* plain;   // fun_Dbl_Format2
};

TEST(NumberText, FixedWidthTexts)
{
    // 999.9995 at 3 decimals rounds to 1000.000, so the carry adds a group: " 1 000.000". A value
    // that cannot be shown fills its width with asterisks around the point. A text wider than w
    // keeps its left end, so 1234567.891 in 10 columns gives "1 234 567." and "1234567.89". With d
    // = 0 the text still ends in a point.
    const FormatCase cases[] = {
        {"groups of three", 1234567.891, 15, 3, "  1 234 567.891", "    1234567.891"},
        {"one group", 12345.6789, 13, 3, "   12 345.679", "    12345.679"},
        {"negative below one", -0.4, 10, 3, "    -0.400", "    -0.400"},
        {"fraction carries into the integer", 2.9996, 10, 3, "     3.000", "     3.000"},
        {"carry adds a group", 999.9995, 10, 3, " 1 000.000", "  1000.000"},
        {"rounded zero has no sign", -0.0004, 10, 3, "     0.000", "     0.000"},
        {"beyond 32 bits", 3e9, 10, 3, "     *.***", "     *.***"},
        {"too wide loses its right end", 1234567.891, 10, 3, "1 234 567.", "1234567.89"},
        {"fraction zeros kept", 0.05, 8, 3, "   0.050", "   0.050"},
        {"thousand", 1000.0, 10, 3, " 1 000.000", "  1000.000"},
        {"negative grouped one decimal", -1234.5, 12, 1, "    -1 234.5", "     -1234.5"},
        {"small fraction keeps its digits", 12.000001, 12, 6, "   12.000001", "   12.000001"},
        {"largest 32-bit integer", 2147483647.0, 16, 1, "  2147 483 647.0", "    2147483647.0"},
        {"infinity", 1.0 / 0.0, 8, 2, "    *.**", "    *.**"},
        // Fault: the integer part followed sub_Marume(x), not the fraction (131 072.00, 16 386.9).
        {"fraction carries where the bias is lost", 131072.995, 12, 2, "  131 073.00", "   131073.00"},
        {"no carry where the bias grows", 16385.94999999999, 10, 1, "  16 385.9", "   16385.9"},
        // Found by fuzz_angles: no decimals stopped the program with a length error.
        {"no decimals", 1234.4, 8, 0, "  1 234.", "   1234."},
        {"no decimals carry", 999.5, 8, 0, "  1 000.", "   1000."},
    };
    for (const auto& c : cases) {
        const auto w = static_cast<int16_t>(c.w), d = static_cast<int16_t>(c.d);
        EXPECT_EQ(fun_Dbl_Format(c.x, w, d), c.grouped) << c.name;
        EXPECT_EQ(fun_Dbl_Format2(c.x, w, d), c.plain) << c.name;
        // The batch files' digits: the plain text without its padding, nothing where it has asterisks.
        std::string digits = "|";
        const std::string wide = fun_Dbl_Format2(c.x, 40, d);
        const bool asterisks = wide.find('*') != std::string::npos;
        EXPECT_EQ(number_text::appendPlain(digits, c.x, d), !asterisks) << c.name;
        std::string expected = "|";
        if (!asterisks)
            expected.append(wide, wide.find_first_not_of(' '));
        EXPECT_EQ(digits, expected) << c.name;
    }
}

TEST(splitGradientText, UnitsTenthsHundredthsAndThreeFurtherDigits)
{
    // The whole value is rounded to six decimals before it is split into units, tenths, hundredths
    // and three further digits: 1.54032 gives 1, 5, 4 and 032, and 3.999996 becomes 4.000000.
    struct Case {
        double x;
        const char* text;
    } const cases[] = {
        {1.54032, "1割 5分 4厘 032"},
        {0.54, "5分 4厘 000"},  // no 割 part below 1
        {1.41421356, "1割 4分 1厘 421"},
        {2.08166599, "2割 0分 8厘 167"},
        {12.0000049, "12割 0分 0厘 000"},
        {0.000005, "0分 0厘 001"}, // the last digit rounded half up
        {0, "0分 0厘 000"},
        {3.999996, "4割 0分 0厘 000"}, // rounded up into the 割
        // The digits were split from the unrounded value and the last ones
        // rounded on their own: "2割 0分 8厘 1000".
        {2.089999457, "2割 0分 9厘 000"},
        {0.0999995, "1分 0厘 000"},
        {-1.5, "-1割 5分 0厘 000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitGradientText(c.x), c.text) << c.x;
    // A units part beyond the 32-bit range throws.
    EXPECT_THROW(splitGradientText(2147483648.0), RuntimeError);
}

TEST(fun_Str_Format, PadsAndCutsByDisplayColumns)
{
    // w is the width in display columns, and a is the alignment: 1 right, 0 left.
    struct Case {
        const char* name;
        const char* t;
        int w, a;
        const char* expected;
    } const cases[] = {
        {"right-aligned", "abc", 5, 1, "  abc"},
        {"left-aligned", "abc", 5, 0, "abc  "},
        {"cut", "abcdef", 4, 1, "abcd"},
        {"double-byte fits", "ab測量", 6, 0, "ab測量"},
        {"double-byte straddles the last column", "abcd測", 5, 1, "abcd "},
        {"double-byte padded", "測量", 6, 1, "  測量"},
        {"half-width katakana is one column", "ｴﾗｰ", 4, 0, "ｴﾗｰ "},
        {"degree mark is two columns", "45°", 5, 1, " 45°"},
        {"exact width", "12345", 5, 0, "12345"},
    };
    // A double-byte character that would straddle the last column is dropped and the column
    // padded, so "abcd測" in 5 columns gives "abcd ".
    for (const auto& c : cases)
        EXPECT_EQ(fun_Str_Format(c.t, static_cast<int16_t>(c.w), static_cast<int16_t>(c.a)), c.expected) << c.name;
}

TEST(DisplayWidth, SingleAndDoubleByteCharacters)
{
    // Half-width katakana take one column each and ° ′ ″ take two each, so "ｴﾗｰ番号" is 3 + 4 = 7
    // columns.
    EXPECT_EQ(displayWidth("abc 1.5"), 7);
    EXPECT_EQ(displayWidth("ｴﾗｰ番号"), 7);
    EXPECT_EQ(displayWidth("°′″"), 6);
    EXPECT_EQ(displayWidth(std::string_view("\xff\x41", 2)), 3); // an invalid byte counts as two
}

} // namespace
