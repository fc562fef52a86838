// The fields of a line: separators, quoted fields, numbers.
#include "batch/fields.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Copies the views that splitFields fills into strings, so they compare with the expected vectors
// and show as text when a check fails.
std::vector<std::string> split(std::string_view line, Separator separator)
{
    std::vector<std::string_view> fields;
    splitFields(line, separator, fields);
    return {fields.begin(), fields.end()};
}

TEST(Separator, FoundFromTheFirstLineWithData)
{
    // The separator is chosen from a single line; the last case shows that a tab outranks commas.
    EXPECT_EQ(detectSeparator("P1\t35.39\t139.44"), Separator::Tab);
    EXPECT_EQ(detectSeparator("P1, 35.39, 139.44"), Separator::Comma);
    EXPECT_EQ(detectSeparator("\"P 1\",35.39,139.44"), Separator::Comma);
    EXPECT_EQ(detectSeparator("  P1   35.39  139.44"), Separator::Blanks);
    // A tab wins over commas: a tab-separated name may hold a comma.
    EXPECT_EQ(detectSeparator("A,B\t35\t139"), Separator::Tab);
}

// Commas and tabs keep empty fields, while runs of blanks count as one separator and give no empty
// fields. Quotes are removed only from a field that is closed, and doubled quotes inside it are
// kept as they are.
TEST(splitFields, EachSeparator)
{
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        const char* line;
        Separator separator;
        V expected;
    } const cases[] = {
        {"commas with blanks around", " P1 , 35.39,139.44 ", Separator::Comma, V{"P1", "35.39", "139.44"}},
        {"empty fields between commas", "P1,,139.44,", Separator::Comma, V{"P1", "", "139.44", ""}},
        {"a quoted name holding a comma", "\"P1, north\",35,139", Separator::Comma, V{"P1, north", "35", "139"}},
        {"doubled quotes inside quotes", "\"say \"\"A\"\"\",1", Separator::Comma, V{"say \"\"A\"\"", "1"}},
        {"a quote never closed", "\"P1,35", Separator::Comma, V{"\"P1,35"}},
        {"tabs", "P1\t 35.39\t\t139.44", Separator::Tab, V{"P1", "35.39", "", "139.44"}},
        {"runs of blanks and tabs", "  P1   35.39 \t 139.44  ", Separator::Blanks, V{"P1", "35.39", "139.44"}},
        {"nothing but blanks", "   ", Separator::Blanks, V{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(split(c.line, c.separator), c.expected) << c.name;
}

// Only plain decimal numbers count: an optional sign, digits, a fraction and an exponent. inf,
// nan, hex, inner blanks, decimal commas, units and full-width digits are all refused, and an
// overflow such as 1e400 is reported on its own as OutOfRange.
TEST(readNumber, NumbersAndWhatIsNone)
{
    struct Case {
        const char* text;
        NumberRead expected;
        double value;
    } const cases[] = {
        {"-110316.7328", NumberRead::Number, -110316.7328},
        {"+370856.1234", NumberRead::Number, 370856.1234},
        {".5", NumberRead::Number, 0.5},
        {"-.5", NumberRead::Number, -0.5},
        {"1.5E+3", NumberRead::Number, 1500},
        {"1e400", NumberRead::OutOfRange, 0},
        {"inf", NumberRead::NotANumber, 0},
        {"-nan", NumberRead::NotANumber, 0},
        {"0x10", NumberRead::NotANumber, 0},
        {"1 234", NumberRead::NotANumber, 0},
        {"1,5", NumberRead::NotANumber, 0},
        {"12m", NumberRead::NotANumber, 0},
        {"+-5", NumberRead::NotANumber, 0},
        {"+", NumberRead::NotANumber, 0},
        {"", NumberRead::NotANumber, 0},
        {"３５", NumberRead::NotANumber, 0}, // full-width digits
    };
    for (const Case& c : cases) {
        double value = 0;
        EXPECT_EQ(readNumber(c.text, value), c.expected) << c.text;
        // The value is checked only for Number, because the cases promise nothing about it for the
        // other outcomes.
        if (c.expected == NumberRead::Number) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

} // namespace
