#include "batch/angle_notation.h"

#include "batch/fields.h"
#include "core/number_text.h"
#include "core/runtime_error.h"
#include "core/sub_HmsCut.h"
#include "core/sub_Hr.h"

#include <cmath>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a plain decimal text: sign, whole digits, fraction digits.
struct PlainDigits {
    std::string_view whole, fraction;
};

bool splitPlain(std::string_view text, PlainDigits& digits)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    digits.whole = text.substr(0, point);
    digits.fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        for (const char c : part)
            if (!isDigit(c))
                return false;
        return true;
    };
    return !(digits.whole.empty() && digits.fraction.empty()) && allDigits(digits.whole)
        && allDigits(digits.fraction);
}

// The number of two digits at position at of part, zeros beyond its end.
int twoDigits(std::string_view part, std::size_t at)
{
    const auto digit = [&](std::size_t i) { return i < part.size() ? part[i] - '0' : 0; };
    return digit(at) * 10 + digit(at + 1);
}

// The d.mmss value of decimal degrees to 0.0001″, for the mesh codes' digits.
double dmmssOfDegrees(double degrees)
{
    const double units = std::nearbyint(std::fabs(degrees) * 3600.0 * 10000.0); // ten-thousandths of a second
    const double whole = std::floor(units / 36000000.0);
    const double minutes = std::floor((units - whole * 36000000.0) / 600000.0);
    const double seconds = units - whole * 36000000.0 - minutes * 600000.0;
    return std::copysign(whole + minutes / 100.0 + seconds / 1e8, degrees);
}

} // namespace

AngleRead readAngle(std::string_view text, AngleNotation notation, AngleValue& angle)
{
    double value = 0.0;
    if (readNumber(text, value) != NumberRead::Number)
        return AngleRead::NotANumber;
    if (notation == AngleNotation::Degrees) {
        angle = {value, dmmssOfDegrees(value)};
        return AngleRead::Read;
    }
    PlainDigits digits;
    if (!splitPlain(text, digits))
        return AngleRead::NotPlainDigits;
    if (notation == AngleNotation::Dmmss) {
        if (twoDigits(digits.fraction, 0) >= 60 || twoDigits(digits.fraction, 2) >= 60)
            return AngleRead::MinutesOrSecondsOver59;
        try {
            angle = {dmmssToDegrees(value), value};
        } catch (const RuntimeError&) {
            return AngleRead::Beyond16Bits;
        }
        return AngleRead::Read;
    }
    // ddmmss.sssss: the whole part's last two digits are the seconds, the two
    // before them the minutes, the rest the degrees.
    const std::size_t n = digits.whole.size();
    const auto part = [&](std::size_t from, std::size_t to) {
        double x = 0.0;
        for (std::size_t i = std::min(from, n); i < std::min(to, n); ++i)
            x = x * 10.0 + (digits.whole[i] - '0');
        return x;
    };
    const std::size_t secondsAt = n >= 2 ? n - 2 : 0;
    const std::size_t minutesAt = n >= 4 ? n - 4 : 0;
    const double degrees = part(0, minutesAt);
    const double minutes = part(minutesAt, secondsAt);
    const double seconds = std::fabs(value) - (degrees * 10000.0 + minutes * 100.0);
    if (minutes >= 60.0 || part(secondsAt, n) >= 60.0)
        return AngleRead::MinutesOrSecondsOver59;
    angle = {std::copysign(minutes / 60.0 + degrees + seconds / 3600.0, value), value / 10000.0};
    return AngleRead::Read;
}

bool appendAngle(std::string& out, double degrees, AngleNotation notation, int16_t n)
{
    if (notation == AngleNotation::Degrees)
        return number_text::appendPlain(out, degrees, static_cast<int16_t>(n + 4));
    int16_t D = 0, M = 0;
    double S = 0.0;
    try {
        sub_HmsCut(degrees, n, D, M, S);
    } catch (const RuntimeError&) {
        return false;
    }
    // The seconds' two whole digits and their decimals, apart.
    std::string seconds;
    number_text::appendPlain(seconds, S, n);
    const std::string_view text(seconds);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point), decimals = text.substr(point + 1);
    const std::string_view twoDigits = whole.size() < 2 ? "0" : "";
    if (degrees < 0.0 && (D != 0 || M != 0 || S != 0.0))
        out += '-';
    const int wholeDegrees = std::abs(D);
    if (notation == AngleNotation::Dmmss) {
        // d.mmss: the degrees, a point, two digits each of minutes and seconds,
        // then the decimals of the seconds.
        out += std::to_string(wholeDegrees);
        out += '.';
        out += static_cast<char>('0' + M / 10);
        out += static_cast<char>('0' + M % 10);
        out += twoDigits;
        out += whole;
        out += decimals;
    } else {
        // ddmmss.sssss: degrees and minutes run into the seconds' whole digits.
        if (wholeDegrees != 0 || M != 0) {
            out += std::to_string(wholeDegrees * 100 + M);
            out += twoDigits;
        }
        out += whole;
        out += '.';
        out += decimals;
    }
    return true;
}
