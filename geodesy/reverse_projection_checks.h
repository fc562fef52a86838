#pragma once
#include <string_view>

// The checks of the reverse projection screen before its table, in their order; each names the field left
// empty so that the screen can show its message and put the focus there.
enum class ReverseProjectionCheck {
    Passed,
    HeightMissing,      // "作業地域の基準標高を入力してください。"
    GeoidHeightMissing, // "作業地域のジオイド高を入力してください。"
    ScaleFactorMissing, // "作業地域の縮尺係数を入力してください。"
};

// The texts of the reference elevation, geoid height and scale factor fields: the first that is empty or
// blanks only fails.
ReverseProjectionCheck checkReverseProjectionFields(std::string_view height, std::string_view geoidHeight,
                                                    std::string_view scaleFactor);
