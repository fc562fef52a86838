#pragma once
// The texts the batch calculation writes, in UTF-8: an error text in place of a
// line's results, and how it names a field.
#include "batch/calculations.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace batch_texts {

std::string missing(const Field& field);         // "経度がありません"
std::string notANumber(const Field& field);      // "経度が数値ではありません"
std::string notPlainDigits(const Field& field);  // "経度は度分秒を数字と小数点で書いてください"
std::string over59(const Field& field);          // "経度の分または秒が 60 以上です"
std::string outOfRange(const Field& field);      // "経度が範囲外です（-180°～180°）"
std::string outsideMeshCodes();
std::string beyondGeodesicSpan(); // geodesic points further apart than kGeodesicSpan
std::string noLatitude();
std::string runTimeError(std::string_view description); // "計算できません（オーバーフローしました。）"
std::string tooLargeToWrite();
std::string lineTooLong();
std::string notWritableInSima(); // a point name that SIMA cannot hold

// What stands in place of the results: "エラー 12行目: 経度が数値ではありません".
std::string errorField(int64_t line, std::string_view error);

} // namespace batch_texts
