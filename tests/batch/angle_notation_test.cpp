// Angles read from and written in the three notations of the batch files.
#include "batch/angle_notation.h"
#include "core/sub_Hr.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// 35°39′15″ gives 35 + 0.65 + 0.0041667 = 35.6541667, the value of the decimal-degrees case below.
double dms(double d, double m, double s) { return d + m / 60 + s / 3600; }

TEST(readAngle, ReadsEachNotation)
{
    // Each text is read in its notation and must give both decimal degrees and the d.mmss form;
    // for ddmmss.sssss text that form is the value divided by 10000, so 353915.00000 gives
    // 35.3915.
    struct Case {
        const char* name;
        const char* text;
        AngleNotation notation;
        double degrees, dmmss;
    } const cases[] = {
        {"d.mmss", "35.3915", AngleNotation::Dmmss, dms(35, 39, 15), 35.3915},
        {"d.mmss with decimals of a second", "139.44451234", AngleNotation::Dmmss, dms(139, 44, 45.1234), 139.44451234},
        {"d.mmss negative below one degree", "-0.3000", AngleNotation::Dmmss, -0.5, -0.3},
        {"d.mmss with a plus sign", "+35.3", AngleNotation::Dmmss, 35.5, 35.3},
        {"ddmmss.sssss", "353915.00000", AngleNotation::Gsi, dms(35, 39, 15), 35.3915},
        {"ddmmss.sssss of three-digit degrees", "1394445.12345", AngleNotation::Gsi, dms(139, 44, 45.12345),
         139.444512345},
        {"ddmmss.sssss below a degree", "-4009.253", AngleNotation::Gsi, -dms(0, 40, 9.253), -0.4009253},
        {"ddmmss.sssss below a minute", "9.5", AngleNotation::Gsi, dms(0, 0, 9.5), 0.00095},
        {"ddmmss.sssss without decimals", "370856", AngleNotation::Gsi, dms(37, 8, 56), 37.0856},
        {"decimal degrees", "35.6541666667", AngleNotation::Degrees, 35.6541666667, 35.3915000000},
        {"decimal degrees with an exponent", "1.25e2", AngleNotation::Degrees, 125.0, 125.0},
    };
    for (const Case& c : cases) {
        AngleValue angle{};
        // ASSERT ends the test at the first text refused, since its angle would hold nothing to
        // compare.
        ASSERT_EQ(readAngle(c.text, c.notation, angle), AngleRead::Read) << c.name;
        EXPECT_NEAR(angle.degrees, c.degrees, 1e-12) << c.name;
        EXPECT_NEAR(angle.dmmss, c.dmmss, 1e-11) << c.name;
    }
    // d.mmss is read exactly as the screens read it.
    AngleValue angle{};
    ASSERT_EQ(readAngle("35.39151234", AngleNotation::Dmmss, angle), AngleRead::Read);
    EXPECT_EQ(angle.degrees, dmmssToDegrees(35.39151234));
}

TEST(readAngle, RefusesWhatIsNoAngleOfItsNotation)
{
    struct Case {
        const char* text;
        AngleNotation notation;
        // The refusal each text must give: exponents are refused in d.mmss and ddmmss.sssss,
        // though decimal degrees accepts them, and 40000 whole degrees is beyond the 32767 of a
        // 16-bit signed number.
        AngleRead expected;
    } const cases[] = {
        {"35.3960", AngleNotation::Dmmss, AngleRead::MinutesOrSecondsOver59},
        {"35.396", AngleNotation::Dmmss, AngleRead::MinutesOrSecondsOver59}, // 35°39′60″
        {"35.60", AngleNotation::Dmmss, AngleRead::MinutesOrSecondsOver59},
        {"353960.0", AngleNotation::Gsi, AngleRead::MinutesOrSecondsOver59},
        {"356015", AngleNotation::Gsi, AngleRead::MinutesOrSecondsOver59},
        {"3.53915E1", AngleNotation::Dmmss, AngleRead::NotPlainDigits},
        {"3.5e5", AngleNotation::Gsi, AngleRead::NotPlainDigits},
        {"35°39′15″", AngleNotation::Dmmss, AngleRead::NotANumber},
        {"35 39 15", AngleNotation::Gsi, AngleRead::NotANumber},
        {"", AngleNotation::Degrees, AngleRead::NotANumber},
        {"nan", AngleNotation::Degrees, AngleRead::NotANumber},
        {"40000.0", AngleNotation::Dmmss, AngleRead::Beyond16Bits},
    };
    for (const Case& c : cases) {
        AngleValue angle{};
        // Only the reason for a refusal is checked, not what is left in the angle.
        EXPECT_EQ(readAngle(c.text, c.notation, angle), c.expected) << c.text;
    }
}

TEST(appendAngle, WritesEachNotationToItsDecimals)
{
    struct Case {
        const char* name;
        double degrees;
        AngleNotation notation;
        int decimals;
        // For d.mmss the decimals count digits of the seconds, so the text has four more: 5 gives
        // 35.391512345. ddmmss.sssss has exactly the decimals given, and decimal degrees has four
        // more.
        const char* expected;
    } const cases[] = {
        {"d.mmss", dms(35, 39, 15.12345), AngleNotation::Dmmss, 5, "35.391512345"},
        {"d.mmss of a convergence", -dms(0, 40, 9.2531), AngleNotation::Dmmss, 3, "-0.4009253"},
        {"d.mmss seconds below ten", dms(139, 5, 3.5), AngleNotation::Dmmss, 3, "139.0503500"},
        {"d.mmss carries into the minutes", dms(35, 39, 59.9999996), AngleNotation::Dmmss, 5, "35.400000000"},
        {"a turn comes round to zero", 359.99999999999, AngleNotation::Dmmss, 3, "0.0000000"},
        {"ddmmss.sssss", dms(35, 39, 15.12345), AngleNotation::Gsi, 5, "353915.12345"},
        {"ddmmss.sssss below a degree", -dms(0, 40, 9.2531), AngleNotation::Gsi, 3, "-4009.253"},
        {"ddmmss.sssss below a minute", dms(0, 0, 9.25), AngleNotation::Gsi, 3, "9.250"},
        {"ddmmss.sssss of three-digit degrees", dms(139, 5, 3.5), AngleNotation::Gsi, 3, "1390503.500"},
        {"decimal degrees, four more decimals", 35.5, AngleNotation::Degrees, 5, "35.500000000"},
        {"decimal degrees negative", -0.25, AngleNotation::Degrees, 3, "-0.2500000"},
        {"a hair below zero has no sign", -1e-12, AngleNotation::Dmmss, 3, "0.0000000"},
        {"negative zero has no sign", -0.0, AngleNotation::Gsi, 3, "0.000"},
    };
    for (const Case& c : cases) {
        std::string text = "|";
        // 59.9999996″ to 5 decimals rounds to 60.00000″ and is carried into 40′ as 35.400000000;
        // likewise 359.99999999999° rounds to a full turn and is written as 0.
        ASSERT_TRUE(appendAngle(text, c.degrees, c.notation, static_cast<int16_t>(c.decimals))) << c.name;
        EXPECT_EQ(text, std::string("|") + c.expected) << c.name;
    }
}

// What is written reads back as the same angle, to the decimals written.
TEST(appendAngle, ReadsBackInEachNotation)
{
    // Starting at −179.99 and stepping by 7.123456789 gives 51 angles for each notation, 153 in
    // all.
    for (const AngleNotation notation : {AngleNotation::Dmmss, AngleNotation::Gsi, AngleNotation::Degrees})
        for (double degrees = -179.99; degrees < 180; degrees += 7.123456789) {
            std::string text;
            ASSERT_TRUE(appendAngle(text, degrees, notation, 5));
            AngleValue angle{};
            ASSERT_EQ(readAngle(text, notation, angle), AngleRead::Read) << text;
            // The bound is 0.0000051 seconds expressed in degrees, just over half a unit in the
            // fifth decimal of a second.
            EXPECT_NEAR(angle.degrees, degrees, 0.0000051 / 3600) << text;
        }
}

TEST(appendAngle, WholeDegreesBeyond16BitsAreNotWritten)
{
    std::string text = "|";
    // 40000 is above the 32767 a 16-bit signed number holds, so the call fails.
    EXPECT_FALSE(appendAngle(text, 40000.0, AngleNotation::Dmmss, 3));
    // A refused angle leaves the text as it was: the "|" alone.
    EXPECT_EQ(text, "|");
}

} // namespace
