#include "core/sub_Str_Hms.h"

#include "core/angle_text.h"
#include "core/sub_Hms.h"

#include <cstdlib>

namespace {

// The fixed columns of the text: a longer number keeps its leftmost digits.
std::string column(const std::string& number, int width)
{
    return rightAligned(number, width).substr(0, static_cast<std::size_t>(width));
}

} // namespace

std::string sub_Str_Hms(double x)
{
    int16_t d = 0, m = 0, dr = 0, mr = 0, sr = 0;
    double s = 0.0;
    sub_Hms(x, d, m, s, dr, mr, sr);
    std::string degrees = std::to_string(std::abs(dr));
    if (x < 0.0)
        degrees.insert(0, 1, '-');
    return column(degrees, 4) + column(std::to_string(mr), 3) + column(std::to_string(sr), 3);
}
