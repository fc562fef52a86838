/*
 * Checks each angle-to-text form against exact strings: whole seconds in fixed columns, signed
 * forms, a plain form without padding, seconds with a chosen number of decimals, space-separated
 * numbers, and d.mmss text. Every call is made while the table is built, and the loop then
 * compares each result and names the failing case. The cases cover rounding that carries into
 * minutes, degrees and 360°, the sign of angles between -1° and 0°, and degrees wider than their
 * field.
 */
#include "core/angle_text.h"

#include <gtest/gtest.h>

namespace {

// Decimal degrees from their parts; a negative angle must be written as the negated sum, -dms(5,
// 30, 15), since dms(-5, 30, 15) gives -5 + 0.5 + 0.0041… = -4.4958….
double dms(double d, double m, double s) { return d + m / 60 + s / 3600; }

TEST(AngleText, EveryForm)
{
    // actual holds the text already produced by the call; expected is the exact string, with its °
    // ′ ″ marks and padding spaces.
    struct Case {
        const char* name;
        std::string actual;
        const char* expected;
    } const cases[] = {
        {"whole seconds", angleTextWhole(dms(35, 4, 23)), " 35° 4′23″"},
        {"whole seconds of a zone origin", angleTextWhole(139 + 50 / 60.0), "139°50′ 0″"},
        {"whole seconds signed", angleTextWholeSigned(dms(5, 30, 15)), "+  5°30′15″"},
        {"whole seconds signed negative", angleTextWholeSigned(-dms(5, 30, 15)), "-  5°30′15″"},
        {"plain", angleTextPlain(dms(35, 4, 23)), "35°4′23″"},
        {"plain rounds to whole seconds", angleTextPlain(dms(35, 4, 59.6)), "35°5′0″"},
        {"three decimals", angleTextSeconds(dms(36, 52, 11.632), 3), " 36°52′11.632″"},
        {"five decimals, negative", angleTextSeconds(-dms(12, 3, 4.5), 5), "-12° 3′ 4.50000″"},
        {"decimal degrees in four", angleTextSeconds(dms(45, 30, 15), 3, 4), "  45°30′15.000″"},
        {"sign chosen by caller", angleTextSecondsSigned(-dms(0, 40, 9.25), 2, '-'), "- 0°40′ 9.25″"},
        {"columns with six decimals", angleColumnsSeconds(45.0, 6), "  45  0  0.000000"},
        {"numbers", angleTextNumbers(330.0, 3), "330 0 0 "},
        {"numbers with seconds", angleTextNumbers(dms(45, 30, 12.5), 6), "45 30 12.5 "},
        {"numbers carry a rounded 60 seconds", angleTextNumbers(dms(45, 30, 59.9995), 3), "45 31 0 "},
        // Seconds of a few millionths were written in exponent form: "5E-06".
        {"numbers of millionths of a second", angleTextNumbers(dms(10, 0, 5e-6), 6), "10 0 0.000005 "},
        {"inverse of (-1, 1) shows 135°", angleTextPlain(134.9999999999998), "135°0′0″"},
        {"d.mmss", angleTextDmmss(270.0, 8), "270.0000"},
        {"d.mmss of zero", angleTextDmmss(0.0, 9), "   0.0000"},
        {"d.mmss rounds to whole seconds", angleTextDmmss(dms(35, 4, 59.6), 9), "  35.0500"},
        {"d.mmss of seconds", angleTextDmmss(dms(35, 4, 23), 9), "  35.0423"},
        {"d.mmss wraps 360° to 0", angleTextDmmss(dms(359, 59, 59.6), 9), "   0.0000"},
        // Between -1° and 0° the degrees kept no sign: -0°30′ showed as 0°30′.
        {"plain between -1° and 0°", angleTextPlain(-0.5), "-0°30′0″"},
        {"whole between -1° and 0°", angleTextWhole(-dms(0, 0, 15)), " -0° 0′15″"},
        {"seconds between -1° and 0°", angleTextSeconds(-dms(0, 40, 9.25), 2), " -0°40′ 9.25″"},
        {"columns between -1° and 0°", angleColumnsSeconds(-0.25, 6), "  -0 15  0.000000"},
        {"a negative angle that rounds to zero has no sign", angleTextPlain(-1e-9), "0°0′0″"},
        // A degrees field narrower than its text lost the last digit: -108° showed as -10°.
        {"wide degrees grow", angleTextSeconds(-dms(108, 2, 17.28771), 5), "-108° 2′17.28771″"},
        {"wide signed degrees grow", angleTextSecondsSigned(dms(127, 0, 0), 2, '+'), "+127° 0′ 0.00″"},
    };
    // EXPECT_EQ compares the std::string with the C string by content.
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(AngleText, RightAlignedKeepsALongTextWhole)
{
    // rightAligned pads to the width but never cuts: a five-character text stays whole at width 3,
    // and the number -7 becomes " -7".
    EXPECT_EQ(rightAligned("12345", 3), "12345");
    EXPECT_EQ(rightAligned(-7, 3), " -7");
}

} // namespace
