/*
 * Builds the UTF-8 error texts that replace a line's results, each naming the field by its header
 * name, and errorField, which puts the line number before such a text.
 */
#include "batch/batch_texts.h"

namespace batch_texts {

std::string missing(const Field& field) { return std::string(field.name) + "がありません"; }

std::string notANumber(const Field& field) { return std::string(field.name) + "が数値ではありません"; }

std::string notPlainDigits(const Field& field)
{
    return std::string(field.name) + "は度分秒を数字と小数点で書いてください（指数表記は使えません）";
}

std::string over59(const Field& field) { return std::string(field.name) + "の分または秒が 60 以上です"; }

std::string outOfRange(const Field& field)
{
    // Only angle fields state their range; a Metres field breaks out of the switch to the plain
    // out-of-range text.
    switch (field.kind) {
    case FieldKind::Latitude:
        return std::string(field.name) + "が範囲外です（-90°～90°）";
    case FieldKind::Longitude:
        return std::string(field.name) + "が範囲外です（-180°～180°）";
    case FieldKind::Metres:
        break;
    }
    return std::string(field.name) + "が範囲外です";
}

std::string outsideMeshCodes()
{
    return "メッシュコードのない位置です（北緯 6°40′～66°40′、東経 100°～199°59′）";
}

std::string beyondGeodesicSpan()
{
    // kGeodesicSpan is cast to int for the text, so 7.0 is written as "7".
    return "2 点が離れすぎています（緯度差・経度差とも " + std::to_string(static_cast<int>(kGeodesicSpan))
        + "° まで）";
}

std::string noLatitude() { return "地心直交座標から緯度が求まりませんでした。"; }

std::string runTimeError(std::string_view description)
{
    return "計算できません（" + std::string(description) + "）";
}

std::string tooLargeToWrite() { return "結果の桁が多すぎて書けません"; }

std::string lineTooLong() { return "行が長すぎます（1 行 1 MiB まで）"; }

std::string notWritableInSima() { return "点名を SIMA に書けません（Shift_JIS にない文字か「,」があります）"; }

std::string errorField(int64_t line, std::string_view error)
{
    return "エラー " + std::to_string(line) + "行目: " + std::string(error);
}

} // namespace batch_texts
