/*
 * Builds each result format as a closure over its parameters, held in a ResultFormat. Calling the
 * format runs the closure on a value and returns its text. Number formats go through
 * fun_Dbl_Format or fun_Dbl_Format2, and angle formats go through the angle_text functions.
 * trimmed wraps an existing format and strips the blanks from its output, and sideOffset and
 * plainNumber are built on it.
 */
#include "core/result_format.h"

#include "core/angle_text.h"
#include "core/checked_math.h"
#include "core/fun_Dbl_Format.h"
#include "core/fun_Dbl_Format2.h"
#include "core/split_gradient_text.h"
#include "core/sub_Marume.h"
#include "core/sub_Str_Hms.h"

#include <cmath>

ResultFormat ResultFormat::metres(int16_t width, int16_t decimals, std::string unit)
{
    return ResultFormat([=](double v) { return fun_Dbl_Format(v, width, decimals) + unit; });
}

ResultFormat ResultFormat::plain(int16_t width, int16_t decimals, std::string after)
{
    return ResultFormat([=](double v) { return fun_Dbl_Format2(v, width, decimals) + after; });
}

ResultFormat ResultFormat::sideOffset(int16_t decimals)
{
    // Far below any decimal shown: the rounding of a point on the line.
    constexpr double kOnTheLine = 1e-9;
    // The magnitude format is built once and captured: a 15-column metres text, trimmed, so the
    // side letter sits just before the first digit.
    return ResultFormat([magnitude = metres(15, decimals).trimmed()](double w) {
        // Only a value below -1e-9 counts as left. Zero, -1e-10 and every positive value show "R
        // ", and the magnitude is always of |w|.
        return (w < -kOnTheLine ? "L " : "R ") + magnitude(std::fabs(w)) + "   ";
    });
}

ResultFormat ResultFormat::scaleFactor()
{
    return ResultFormat([](double m) { return fun_Dbl_Format(m, 15, 8); });
}

ResultFormat ResultFormat::angleSeconds(int16_t decimals, int degWidth)
{
    return ResultFormat([=](double degrees) { return angleTextSeconds(degrees, decimals, degWidth); });
}

ResultFormat ResultFormat::hemisphereAngle(int16_t decimals)
{
    return ResultFormat([=](double degrees) { return angleTextSeconds(std::fabs(degrees), decimals); });
}

ResultFormat ResultFormat::angleSecondsSigned(int16_t decimals, bool zeroIsPlus)
{
    return ResultFormat([=](double degrees) {
        // With zeroIsPlus false, exactly 0.0 takes '-'. A negative zero compares equal to 0.0, so
        // it follows the same rule.
        const bool plus = degrees > 0.0 || (zeroIsPlus && degrees == 0.0);
        return angleTextSecondsSigned(degrees, decimals, plus ? '+' : '-');
    });
}

ResultFormat ResultFormat::angleWhole(int degWidth)
{
    return ResultFormat([=](double degrees) { return angleTextWhole(degrees, degWidth); });
}

ResultFormat ResultFormat::anglePlain()
{
    return ResultFormat([](double degrees) { return angleTextPlain(degrees); });
}

ResultFormat ResultFormat::directionColumns(int16_t decimals)
{
    // Only decimals == 6 takes the 17-column seconds form. Any other count, 3 included, gets
    // sub_Str_Hms after three blanks.
    if (decimals == 6)
        return ResultFormat([](double degrees) { return angleColumnsSeconds(degrees, 6); });
    return ResultFormat([](double degrees) { return "   " + sub_Str_Hms(degrees); });
}

ResultFormat ResultFormat::directionNumbers(int16_t decimals)
{
    return ResultFormat([=](double degrees) { return angleTextNumbers(degrees, decimals); });
}

ResultFormat ResultFormat::dmmss(int16_t width)
{
    return ResultFormat([=](double degrees) { return angleTextDmmss(degrees, width); });
}

ResultFormat ResultFormat::angleWholeSigned()
{
    return ResultFormat([](double degrees) { return angleTextWholeSigned(degrees); });
}

ResultFormat ResultFormat::splitGradient()
{
    return ResultFormat([](double x) { return splitGradientText(x); });
}

ResultFormat ResultFormat::plainNumber(int16_t decimals)
{
    if (decimals > 0)
        return plain(24, decimals).trimmed(); // room for every 32-bit integer part
    // For zero or negative decimals, sub_Marume rounds v in place to 0 decimals. The rounded value
    // then goes through checked::toInt32 before to_string.
    return ResultFormat([](double v) {
        sub_Marume(v, 0, v);
        return std::to_string(checked::toInt32(v));
    });
}

ResultFormat ResultFormat::trimmed() const
{
    return ResultFormat([write = write_](double value) {
        const std::string text = write(value);
        const auto first = text.find_first_not_of(' ');
        if (first == std::string::npos)
            return std::string();
        // Only spaces are stripped, so the blanks between digit groups stay. For example, "    1
        // 234.500" has first = 4 and last = 12, which keeps 9 characters.
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    });
}
