/*
 * Turns the program's arguments into a CommandLine of options and up to three positional words:
 * the calculation, the input and the output. Options are matched by exact word and their values
 * checked for range or membership as they come; the first problem ends parsing with a Japanese
 * message and no CommandLine. Only after every argument passes does optionsProblem check the
 * options against the chosen calculation. helpText gives the usage in Japanese and English.
 */
#include "batch/cli/command_line.h"

#include "batch/batch_run.h"
#include "batch/calculations.h"

#include <charconv>
#include <string_view>

namespace {

// Pairs an accepted word with its enum value; the tables below list the only words each option
// takes.
template <typename Enum>
struct Choice {
    const char* word;
    Enum value;
};

constexpr Choice<AngleNotation> kAngles[] = {
    {"dmmss", AngleNotation::Dmmss}, {"gsi", AngleNotation::Gsi}, {"deg", AngleNotation::Degrees}};
constexpr Choice<Separator> kSeparators[] = {
    {"auto", Separator::Auto}, {"comma", Separator::Comma}, {"tab", Separator::Tab}, {"space", Separator::Blanks}};
constexpr Choice<FileFormat> kFormats[] = {{"text", FileFormat::Text}, {"sima", FileFormat::Sima}};
constexpr Choice<EncodingChoice> kEncodings[] = {
    {"auto", EncodingChoice::Auto}, {"utf-8", EncodingChoice::Utf8}, {"sjis", EncodingChoice::ShiftJis}};

// Exact, case-sensitive match; on no match value is left as it was and false is returned, so
// "Comma" is refused.
template <typename Enum, std::size_t N>
bool choose(const Choice<Enum> (&choices)[N], std::string_view word, Enum& value)
{
    for (const auto& choice : choices)
        if (word == choice.word) {
            value = choice.value;
            return true;
        }
    return false;
}

// std::from_chars takes no leading blanks or '+', and the end check refuses trailing text, so "9"
// passes while "9x", " 9" and an empty value fail. The range is checked on the int before
// narrowing, so the cast to int16_t cannot wrap.
bool readInteger(std::string_view text, int lowest, int highest, int16_t& value)
{
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < lowest || n > highest)
        return false;
    value = static_cast<int16_t>(n);
    return true;
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine line;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // --help returns at once and arguments after it are not looked at; an error in one before
        // it has already been returned.
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            return {line, {}};
        }
        // Anything shorter than three characters or not starting with "--" is positional: "-",
        // "--", "-x" and a negative number alike.
        if (arg.size() < 3 || arg.substr(0, 2) != "--") {
            positional.emplace_back(arg); // "-" too: standard input or output
            continue;
        }
        // --name value, or --name=value.
        std::string name(arg), value;
        // The value after the first '=' is taken as it stands, an empty one included; otherwise
        // the next argument is the value whatever it looks like, so "--zone --angles" reads
        // "--angles" as the zone and fails.
        if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return {std::nullopt, name + " の値がありません"};
        }
        // A repeated option overwrites the earlier value. --zone takes 0 to 60 here because
        // whether 0 is allowed depends on the calculation, which optionsProblem checks later.
        bool ok = true;
        if (name == "--zone")
            ok = readInteger(value, 0, 60, line.options.zone);
        else if (name == "--to-zone")
            ok = readInteger(value, 1, 60, line.options.toZone);
        else if (name == "--decimals")
            ok = readInteger(value, 0, 8, line.options.decimals);
        else if (name == "--angles")
            ok = line.anglesChosen = choose(kAngles, value, line.options.angles);
        else if (name == "--sep")
            ok = choose(kSeparators, value, line.options.separator);
        else if (name == "--format")
            ok = choose(kFormats, value, line.options.format);
        else if (name == "--encoding")
            ok = choose(kEncodings, value, line.options.encoding);
        else
            return {std::nullopt, "知らないオプションです: " + name};
        if (!ok)
            return {std::nullopt, name + " の値が正しくありません: " + value};
    }
    if (positional.empty())
        return {std::nullopt, "計算の種類（bl2xy など）を指定してください"};
    if (positional.size() > 3)
        return {std::nullopt, "入力と出力のほかに余分な引数があります: " + positional[3]};
    // The calculation word is checked only after every option, so a bad option is reported before
    // an unknown calculation.
    const auto calculation = calculationNamed(positional[0]);
    if (!calculation)
        return {std::nullopt, "知らない計算です: " + positional[0]};
    line.options.calculation = *calculation;
    if (positional.size() > 1)
        line.input = positional[1];
    if (positional.size() > 2)
        line.output = positional[2];
    // Checks that need the calculation come last, such as a missing --to-zone for xy2xy.
    if (const auto problem = optionsProblem(line.options, line.anglesChosen))
        return {std::nullopt, *problem};
    return {line, {}};
}

// One raw string, Japanese then English; its words and limits repeat those the parser and the
// calculation table accept, such as --zone's 0 to 60 and the 7° geodesic span.
const char* helpText()
{
    return R"(使い方: davuredav-batch 計算 [オプション] [入力 [出力]]

点のファイルを 1 行ずつ計算し、各行のあとに結果を書き足します。入力・出力を
省くか「-」にすると標準入力・標準出力を使います。

計算:
  bl2xy     緯度 経度 → X Y 真北方向角 縮尺係数         --zone、--angles
  xy2bl     X Y → 緯度 経度 真北方向角 縮尺係数         --zone、--angles
  xy2xy     X Y → 変換先の X Y                          --zone、--to-zone
  blh2xyz   緯度 経度 楕円体高 → 地心 X Y Z              --angles
  xyz2blh   地心 X Y Z → 緯度 経度 楕円体高              --angles
  geodesic  緯度1 経度1 緯度2 経度2 → 測地線長 方位角12 方位角21   --angles
            （2 点の緯度差・経度差とも 7° まで）
  xy2st     X1 Y1 X2 Y2 → 平面距離 方向角12 方向角21 球面距離     --zone（0 は任意座標系）、--angles
  mesh      緯度 経度 → 1次・2次・3次メッシュコード       --angles

各行: 点名（数値でない最初の項目）、続いて計算の項目。空行、「#」で始まる行、
最初の見出し行はそのまま写します（見出しには結果の列名を足します）。計算でき
ない行には結果の代わりにエラーと行番号を書き、標準エラーにも出します。

オプション:
  --zone N        座標系: 平面直角座標系 1～19、または 6 度帯 20～60（原点は赤道と
                  中央経線 6N−183°、縮尺係数 0.9996。UTM と違い Y に 500000 m を
                  加えず、南半球の X も負のまま）
  --to-zone N     xy2xy の変換先の座標系
  --angles 形式   角度の書き方: dmmss（35.3915）、gsi（353915.00000）、deg（10 進の度）
  --sep 区切り    auto（既定: 最初のデータ行から）、comma、tab、space
  --format 形式   text（既定）、sima（SIMA 共通フォーマット A01: bl2xy は書き、
                  xy2bl は読み、xy2xy は読み書きします。Shift_JIS、CRLF）
  --decimals N    メートルの小数桁 0～8（既定 4）
  --encoding 符号 auto（既定）、utf-8、sjis。出力は入力と同じ文字コードです
  --help          この説明

結果: 座標・距離 0.0001 m、緯度・経度は入力の書き方で 0.00001″、方位角・方向角・
真北方向角 0.001″、縮尺係数は小数 8 桁。
終了コード: 0 すべて計算、1 計算できない行あり、2 使い方・ファイルの誤り。

例: davuredav-batch bl2xy --zone 9 --angles dmmss 点.csv 結果.csv

Usage: davuredav-batch CALC [options] [IN [OUT]]

Computes a point file line by line and writes each line followed by its
results. IN and OUT default to standard input and output ("-" too).

Calculations:
  bl2xy     latitude longitude -> X Y convergence scale          --zone, --angles
  xy2bl     X Y -> latitude longitude convergence scale          --zone, --angles
  xy2xy     X Y -> X Y of another zone                           --zone, --to-zone
  blh2xyz   latitude longitude ellipsoidal-height -> geocentric X Y Z   --angles
  xyz2blh   geocentric X Y Z -> latitude longitude ellipsoidal-height   --angles
  geodesic  lat1 lon1 lat2 lon2 -> length azimuth12 azimuth21    --angles
            (points at most 7 degrees apart in latitude and in longitude)
  xy2st     X1 Y1 X2 Y2 -> plane distance, direction angles 12 and 21,
            distance on the ellipsoid                            --zone (0: no projection), --angles
  mesh      latitude longitude -> first-, second-, third-level mesh codes   --angles

Each line: an optional point name (a first field that is not a number), then
the calculation's fields. Blank lines, lines starting with "#" and a first
header line pass through (the header gets the result names). A line that
cannot be computed gets an error text with its line number instead of
results, also on standard error.

Options:
  --zone N        plane rectangular zone 1-19, or six-degree zone 20-60 (origin on
                  the equator at central meridian 6N-183 degrees, scale 0.9996;
                  unlike UTM no 500000 m false easting, no southern false northing)
  --to-zone N     target zone of xy2xy
  --angles FORM   dmmss (35.3915), gsi (353915.00000) or deg (decimal degrees)
  --sep SEP       auto (default: from the first data line), comma, tab, space
  --format FORM   text (default) or sima (SIMA A01 records: written by bl2xy,
                  read by xy2bl, read and written by xy2xy; Shift_JIS, CRLF)
  --decimals N    decimals of metres, 0-8 (default 4)
  --encoding ENC  auto (default), utf-8 or sjis; the output keeps the input's
  --help          this text

Exit status: 0 every line computed, 1 some lines failed, 2 usage or file error.

Example: davuredav-batch bl2xy --zone 9 --angles dmmss points.csv results.csv
)";
}
