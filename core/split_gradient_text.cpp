/*
 * Formats a gradient in 割, 分 and 厘 notation from its magnitude rounded to five decimals.
 */
#include "core/split_gradient_text.h"

#include "core/checked_math.h"
#include "core/sub_Marume.h"

#include <cmath>

std::string splitGradientText(double x)
{
    double v = 0.0;
    sub_Marume(std::fabs(x), 5, v);
    const int32_t w = checked::toInt32(std::floor(v));
    const int32_t fraction = checked::toInt32((v - w) * 100000.0); // 0 to 99999: the five decimals
    // Adding 1000 and dropping the first digit pads to three digits: a remainder of 32 gives
    // "1032", then "032".
    const std::string further = std::to_string(1000 + fraction % 1000).substr(1);
    std::string text = x < 0.0 ? "-" : "";
    if (w != 0)
        text += std::to_string(w) + "割 ";
    return text + std::to_string(fraction / 10000) + "分 " + std::to_string(fraction / 1000 % 10) + "厘 " + further;
}
