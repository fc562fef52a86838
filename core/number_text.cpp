#include "core/number_text.h"

#include "core/checked_math.h"
#include "core/fun_Str_Format.h"
#include "core/runtime_error.h"
#include "core/sub_Marume.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace number_text {
namespace {

std::string integerText(int32_t k, Grouping grouping)
{
    if (grouping == Grouping::Plain || k <= 999)
        return std::to_string(k);
    char r[4];
    std::snprintf(r, sizeof r, "%03d", k % 1000);
    const int32_t left = k / 1000;
    if (left <= 999)
        return std::to_string(left) + ' ' + r;
    char r2[4];
    std::snprintf(r2, sizeof r2, "%03d", left % 1000);
    return std::to_string(left / 1000) + ' ' + r2 + ' ' + r;
}

// The d digits of decimals, with leading zeros; none for no decimals.
std::string fractionText(int64_t decimals, int16_t d)
{
    if (d == 0)
        return {};
    const std::string text = std::to_string(decimals);
    return std::string(static_cast<std::size_t>(d) - text.size(), '0') + text;
}

} // namespace

bool roundedDigits(double x, int16_t d, Digits& digits)
{
    try {
        double v = 0.0; // its sign is the text's; it overflows beyond 32 bits
        sub_Marume(x, d, v);
        double c = 0.0;
        sub_Marume(std::fabs(x - std::trunc(x)), d, c);
        // The integer part carries exactly when the fraction rounded up to 1; that
        // of v may not agree (131072.995 to 2 decimals), as sub_Marume's bias of
        // 1e-11 on |x| is lost or grown to an ulp once |x| is large.
        const bool carried = c >= 1.0;
        const int32_t k = checked::toInt32(std::trunc(std::fabs(x)) + (carried ? 1.0 : 0.0));
        digits = {v < 0.0, k, carried || d == 0 ? 0 : std::llround(c * powerOfTen(d))};
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

std::string format(double x, int16_t w, int16_t d, Grouping grouping)
{
    Digits digits{};
    std::string text;
    if (roundedDigits(x, d, digits)) {
        text = integerText(digits.whole, grouping) + '.' + fractionText(digits.decimals, d);
        if (digits.negative)
            text.insert(0, 1, '-');
    } else {
        text = "*." + std::string(static_cast<std::size_t>(d), '*');
    }
    return fun_Str_Format(text, w, 1);
}

bool appendPlain(std::string& text, double x, int16_t d)
{
    Digits digits{};
    if (!roundedDigits(x, d, digits))
        return false;
    char whole[12], decimals[20];
    const auto wholeEnd = std::to_chars(whole, whole + sizeof whole, digits.whole).ptr;
    const auto decimalsEnd = std::to_chars(decimals, decimals + sizeof decimals, digits.decimals).ptr;
    if (digits.negative)
        text += '-';
    text.append(whole, wholeEnd);
    text += '.';
    if (d > 0) {
        const auto written = static_cast<std::size_t>(decimalsEnd - decimals);
        text.append(static_cast<std::size_t>(d) - std::min(written, static_cast<std::size_t>(d)), '0');
        text.append(decimals, decimalsEnd);
    }
    return true;
}

} // namespace number_text
