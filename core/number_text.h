#pragma once
// The one algorithm behind fun_Dbl_Format and fun_Dbl_Format2, and the plain
// digits of the batch files.

#include <cstdint>
#include <string>

namespace number_text {
enum class Grouping { ThreeDigitGroups, Plain };
std::string format(double x, int16_t w, int16_t d, Grouping grouping);

// x rounded to d decimals (0 to 15) as the number texts show it: whether a minus sign is shown, the whole part
// and the d decimal digits as an integer (131072.995 to 2 decimals: 131073 and 0).
struct Digits {
    bool negative;
    int32_t whole;
    int64_t decimals;
};
// False when the whole part leaves 32 bits, where the texts show "*." and asterisks.
bool roundedDigits(double x, int16_t d, Digits& digits);

// Appends x rounded to d decimals without groups or padding ("-110316.7328"); false, appending nothing, where
// roundedDigits is false. No allocation beyond the text's own growth: the batch files write millions.
bool appendPlain(std::string& text, double x, int16_t d);
} // namespace number_text
