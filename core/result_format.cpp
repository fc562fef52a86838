#include "core/result_format.h"

#include "core/angle_text.h"
#include "core/checked_math.h"
#include "core/fun_Dbl_Format.h"
#include "core/fun_Dbl_Format2.h"
#include "core/sub_Marume.h"
#include "core/sub_Str_Hms.h"

#include <cmath>

ResultFormat ResultFormat::metres(int16_t width, int16_t decimals, std::string unit)
{
    return ResultFormat([=](double v) { return fun_Dbl_Format(v, width, decimals) + unit; });
}

ResultFormat ResultFormat::plain(int16_t width, int16_t decimals)
{
    return ResultFormat([=](double v) { return fun_Dbl_Format2(v, width, decimals); });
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
    if (decimals == 6)
        return ResultFormat([](double degrees) { return angleColumnsSeconds(degrees, 6); });
    return ResultFormat([](double degrees) { return "   " + sub_Str_Hms(degrees); });
}

ResultFormat ResultFormat::dmmss(int16_t width)
{
    return ResultFormat([=](double degrees) { return angleTextDmmss(degrees, width); });
}

ResultFormat ResultFormat::plainNumber(int16_t decimals)
{
    if (decimals == 0)
        return ResultFormat([](double v) {
            sub_Marume(v, 0, v);
            return std::to_string(checked::toInt32(v));
        });
    return ResultFormat([=](double v) {
        const std::string text = fun_Dbl_Format2(v, 24, decimals);
        return text.substr(text.find_first_not_of(' '));
    });
}

ResultFormat ResultFormat::trimmed() const
{
    return ResultFormat([write = write_](double value) {
        const std::string text = write(value);
        const auto first = text.find_first_not_of(' ');
        if (first == std::string::npos)
            return std::string();
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    });
}
