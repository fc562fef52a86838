/*
 * Splits an angle into degrees, minutes and seconds and lays the parts out with marks, blanks or
 * fixed columns. The split is rounded to whole seconds by sub_Hms (roundedSplit) or taken to n
 * decimals by sub_HmsCut (secondsSplit). Both splits also record whether the shown angle is below
 * zero. This lets degreesText write "-0" when the degrees part has lost the sign. Field widths go
 * through rightAligned, which pads but never cuts.
 */
#include "core/angle_text.h"

#include "core/fun_Dbl_Format.h"
#include "core/fun_Dbl_Format2.h"
#include "core/sub_Hms.h"
#include "core/sub_HmsCut.h"

#include <cstdlib>

namespace {

const char* const kDeg = "°";
const char* const kMin = "′";
const char* const kSec = "″";

struct WholeSplit {
    int16_t d, m, s;
    bool negative; // the angle shown is below zero, also between -1° and 0°
};

// The whole degrees of a signed degrees field: "-0" for an angle between -1°
// and 0°, whose split keeps no sign in its degrees.
std::string degreesText(int16_t d, bool negative) { return negative && d == 0 ? "-0" : std::to_string(d); }

WholeSplit roundedSplit(double degrees)
{
    int16_t d = 0, m = 0, dr = 0, mr = 0, sr = 0;
    double s = 0.0;
    sub_Hms(degrees, d, m, s, dr, mr, sr);
    // Only the rounded parts are kept, and the sign counts only when a nonzero part is shown: an
    // angle of -0.1″ rounds to 0°0′0″ and prints with no minus.
    return {dr, mr, sr, degrees < 0.0 && (dr != 0 || mr != 0 || sr != 0)};
}

struct DecimalSplit {
    int16_t d, m;
    double s;
    bool negative;
};

DecimalSplit secondsSplit(double degrees, int16_t n)
{
    DecimalSplit split{};
    sub_HmsCut(degrees, n, split.d, split.m, split.s);
    // As in roundedSplit, a split that shows only zeros carries no sign.
    split.negative = degrees < 0.0 && (split.d != 0 || split.m != 0 || split.s != 0.0);
    return split;
}

std::string secondsText(double seconds, int16_t n)
{
    // The width n + 3 holds two whole digits, the point and n decimals.
    return fun_Dbl_Format(seconds, static_cast<int16_t>(n + 3), n);
}

// Seconds rounded to n decimals as a plain number without trailing zeros:
// 12.5, 0.000005, 0.
std::string plainSecondsText(double seconds, int16_t n)
{
    std::string text = fun_Dbl_Format2(seconds, static_cast<int16_t>(n + 3), n);
    // The number text comes right-aligned, so its leading blanks go first. Then trailing zeros and
    // a bare point go, but only when a point exists, so "10" keeps its zero: "12.500" gives "12.5"
    // and "0.000" gives "0".
    text.erase(0, text.find_first_not_of(' '));
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

} // namespace

std::string rightAligned(std::string_view text, int width)
{
    const auto w = static_cast<std::size_t>(width);
    if (text.size() >= w)
        return std::string(text);
    return std::string(w - text.size(), ' ') + std::string(text);
}

std::string rightAligned(int value, int width) { return rightAligned(std::to_string(value), width); }

std::string angleTextWhole(double degrees, int degWidth)
{
    const WholeSplit a = roundedSplit(degrees);
    return rightAligned(degreesText(a.d, a.negative), degWidth) + kDeg + rightAligned(a.m, 2) + kMin
        + rightAligned(a.s, 2) + kSec;
}

std::string angleTextWholeSigned(double degrees)
{
    const WholeSplit a = roundedSplit(degrees);
    // The sign comes from degrees itself, so a small negative angle that rounds to 0°0′0″ still
    // shows "- "; abs then drops the degrees' own sign.
    return std::string(degrees >= 0.0 ? "+ " : "- ") + rightAligned(std::abs(a.d), 2) + kDeg + rightAligned(a.m, 2)
        + kMin + rightAligned(a.s, 2) + kSec;
}

std::string angleTextPlain(double degrees)
{
    const WholeSplit a = roundedSplit(degrees);
    return degreesText(a.d, a.negative) + kDeg + std::to_string(a.m) + kMin + std::to_string(a.s) + kSec;
}

std::string angleTextSeconds(double degrees, int16_t n, int degWidth)
{
    const DecimalSplit a = secondsSplit(degrees, n);
    return rightAligned(degreesText(a.d, a.negative), degWidth) + kDeg + rightAligned(a.m, 2) + kMin
        + secondsText(a.s, n) + kSec;
}

std::string angleTextSecondsSigned(double degrees, int16_t n, char sign)
{
    const DecimalSplit a = secondsSplit(degrees, n);
    // abs turns the "-0" case into plain 0, so only the caller's character shows which side of
    // zero the angle lies.
    return sign + rightAligned(std::abs(a.d), 2) + kDeg + rightAligned(a.m, 2) + kMin + secondsText(a.s, n) + kSec;
}

std::string angleTextNumbers(double degrees, int16_t n)
{
    const DecimalSplit a = secondsSplit(degrees, n);
    return degreesText(a.d, a.negative) + ' ' + std::to_string(a.m) + ' ' + plainSecondsText(a.s, n) + ' ';
}

std::string angleColumnsSeconds(double degrees, int16_t n)
{
    const DecimalSplit a = secondsSplit(degrees, n);
    // degreesText keeps "-0" here too, and it takes two of the four columns.
    return rightAligned(degreesText(a.d, a.negative), 4) + rightAligned(a.m, 3)
        + fun_Dbl_Format(a.s, static_cast<int16_t>(n + 4), n);
}

std::string angleTextDmmss(double degrees, int16_t width)
{
    const WholeSplit a = roundedSplit(degrees);
    // Rounding happens in the split, so 59.6 seconds have already carried into the minutes before
    // the parts are packed as d + m/100 + s/10000.
    return fun_Dbl_Format(a.d + a.m * 0.01 + a.s * 0.0001, width, 4);
}
