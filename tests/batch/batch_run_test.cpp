// Point files through every calculation: results after each point line in the
// file's separator and notation, lines that pass through, error texts with
// their line numbers, encodings, SIMA files, and lines too long to read.
#include "batch/batch_run.h"
#include "batch/calculations.h"
#include "batch/memory_stream.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Reported final : BatchObserver {
    void failed(int64_t line, const std::string& error) override { lines.push_back({line, error}); }
    std::vector<FailedLine> lines;
};

struct Outcome {
    std::string output;
    BatchSummary summary;
    std::vector<FailedLine> reported;
};

Outcome run(const BatchOptions& options, std::string_view input)
{
    MemorySource in(input);
    MemorySink out;
    Reported observer;
    Outcome r;
    r.summary = runBatch(options, in, out, &observer);
    r.output = out.text;
    r.reported = observer.lines;
    return r;
}

BatchOptions options(Calculation calculation, int16_t zone = 0, AngleNotation angles = AngleNotation::Dmmss)
{
    BatchOptions o;
    o.calculation = calculation;
    o.zone = zone;
    o.angles = angles;
    return o;
}

// Each calculation on points whose results are quoted in the survey tables
// (the digits of the calculation screens), in the default decimals.
TEST(runBatch, EveryCalculation)
{
    BatchOptions xy2xy = options(Calculation::Xy2xy, 9);
    xy2xy.toZone = 8;
    xy2xy.decimals = 3;
    struct Case {
        const char* name;
        BatchOptions options;
        const char* input;
        const char* output;
    } const cases[] = {
        {"bl2xy", options(Calculation::Bl2xy, 9), "P1,35,141\n",
         "P1,35,141,-110316.7328,106494.7533,-0.4009247,1.00003973\n"},
        {"bl2xy at the origin", options(Calculation::Bl2xy, 9), "36,139.50\n", "36,139.50,0.0000,0.0000,0.0000000,0.99990000\n"},
        {"xy2bl", options(Calculation::Xy2bl, 9), "0 0\n", "0 0 36.000000000 139.500000000 0.0000000 0.99990000\n"},
        {"xy2xy", xy2xy, "K9\t0\t0\n", "K9\t0\t0\t822.223\t120209.612\n"},
        {"blh2xyz", options(Calculation::Blh2xyz), "35,139,100\n-33.48,151.12,0\n",
         "35,139,100,-3947515.0672,3431522.4952,3637924.2669\n"
         "-33.48,151.12,0,-4649360.2476,2556007.4258,-3528033.4841\n"},
        {"xyz2blh", options(Calculation::Xyz2blh), "-3947515.0672,3431522.4952,3637924.2669\n",
         "-3947515.0672,3431522.4952,3637924.2669,35.000000000,139.000000000,100.0000\n"},
        {"geodesic", options(Calculation::Geodesic), "A,35,139,36,140\nB,35,139,35,139\n",
         "A,35,139,36,140,143321.5782,38.5907245,219.3357891\nB,35,139,35,139,0.0000,0.0000000,180.0000000\n"},
        {"xy2st", options(Calculation::Xy2st, 9), "-10000,-20000,15000,30000\n",
         "-10000,-20000,15000,30000,55901.6994,63.2605604,243.2604969,55907.1295\n"},
        {"xy2st in the arbitrary system", options(Calculation::Xy2st, 0, AngleNotation::Gsi),
         "-10000,-20000,15000,30000\n", "-10000,-20000,15000,30000,55901.6994,632605.816,2432605.816,55901.6994\n"},
        {"mesh", options(Calculation::Mesh), "35.4031,139.4546\n36,140\n35,100\n",
         "35.4031,139.4546,5339,533946,53394611\n36,140,5440,544000,54400000\n35,100,5200,520040,52004000\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.options, c.input);
        EXPECT_EQ(r.output, c.output) << c.name;
        EXPECT_EQ(r.summary.failed, 0) << c.name;
    }
}

TEST(runBatch, SamePointInEachNotation)
{
    struct Case {
        AngleNotation notation;
        const char* input;
        const char* output;
    } const cases[] = {
        {AngleNotation::Dmmss, "35.3,139.3\n", "35.3,139.3,-55420.5581,-30240.1622,0.1136849,0.99991127\n"},
        {AngleNotation::Gsi, "353000.00000,1393000.00000\n",
         "353000.00000,1393000.00000,-55420.5581,-30240.1622,1136.849,0.99991127\n"},
        {AngleNotation::Degrees, "35.5,139.5\n", "35.5,139.5,-55420.5581,-30240.1622,0.1935691,0.99991127\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(options(Calculation::Bl2xy, 9, c.notation), c.input).output, c.output) << c.input;
}

// Blank lines, comments and the header pass through (the header with the
// results' names); each line keeps its ending, the last none.
TEST(runBatch, LinesThatPassThrough)
{
    const Outcome r = run(options(Calculation::Mesh), "# 基準点\r\n点名 緯度 経度\r\n\r\n  \r\nP1  35.4031  139.4546\r\nP2 36 140");
    EXPECT_EQ(r.output, "# 基準点\r\n点名 緯度 経度 1次メッシュ 2次メッシュ 3次メッシュ\r\n\r\n  \r\n"
                        "P1  35.4031  139.4546 5339 533946 53394611\r\nP2 36 140 5440 544000 54400000");
    EXPECT_EQ(r.summary.linesRead, 6);
    EXPECT_EQ(r.summary.computed, 2);
    EXPECT_EQ(r.summary.separator, Separator::Blanks);
}

// The first line with content is the header only when it holds names: a first
// point whose angles are written in a way the notation does not read is an
// error line, not a header that would leave it uncomputed.
TEST(runBatch, FirstLineIsAHeaderOnlyWhenItHoldsNames)
{
    struct Case {
        const char* name;
        const char* firstLine;
        bool header;
    } const cases[] = {
        {"names", "点名,緯度,経度", true},
        {"names ending in numbers", "No.,緯度2,L1", true},
        {"names with a datum", "点,緯度(JGD2011),方位角12", true},
        {"degrees, minutes and seconds in signs", "K1,35°39′15″,139°45′12″", false},
        {"hemisphere letters before d.mmss", "K1,N35.3915,E139.4512", false},
        {"hemisphere letters before whole degrees", "K1,N35,E139", false},
        {"hyphenated degrees", "K1,35-39-15,139-45-12", false},
    };
    for (const Case& c : cases) {
        const Outcome r = run(options(Calculation::Bl2xy, 9), std::string(c.firstLine) + "\nK2,36,139.50\n");
        const std::string firstOut = r.output.substr(0, r.output.find('\n'));
        if (c.header) {
            EXPECT_EQ(firstOut, std::string(c.firstLine) + ",X,Y,真北方向角,縮尺係数") << c.name;
            EXPECT_EQ(r.summary.failed, 0) << c.name;
        } else {
            EXPECT_EQ(firstOut, std::string(c.firstLine) + ",エラー 1行目: 緯度が数値ではありません") << c.name;
            EXPECT_EQ(r.summary.failed, 1) << c.name;
        }
        EXPECT_EQ(r.summary.computed, 1) << c.name;
    }
}

// Latitudes to ±90° and longitudes to ±180° in each notation, the limits
// themselves included (d.mmss 180 converts to a rounding above 180°).
TEST(runBatch, LatitudeAndLongitudeLimitsInEachNotation)
{
    struct Case {
        AngleNotation notation;
        const char* input;
        const char* results; // after the input, or the error text
    } const cases[] = {
        {AngleNotation::Dmmss, "0,180,0", ",-6378137.0000,0.0000,0.0000"},
        {AngleNotation::Gsi, "0,1800000.00000,0", ",-6378137.0000,0.0000,0.0000"},
        {AngleNotation::Degrees, "0,180,0", ",-6378137.0000,0.0000,0.0000"},
        {AngleNotation::Dmmss, "0,-180,0", ",-6378137.0000,0.0000,0.0000"},
        {AngleNotation::Gsi, "0,-1800000.00000,0", ",-6378137.0000,0.0000,0.0000"},
        {AngleNotation::Degrees, "0,-180,0", ",-6378137.0000,0.0000,0.0000"},
        {AngleNotation::Dmmss, "-90,0,0", ",0.0000,0.0000,-6356752.3141"},
        {AngleNotation::Gsi, "-900000.00000,0,0", ",0.0000,0.0000,-6356752.3141"},
        {AngleNotation::Degrees, "-90,0,0", ",0.0000,0.0000,-6356752.3141"},
        {AngleNotation::Dmmss, "0,180.00001,0", ",エラー 1行目: 経度が範囲外です（-180°～180°）"},
        {AngleNotation::Gsi, "0,1800000.00001,0", ",エラー 1行目: 経度が範囲外です（-180°～180°）"},
        {AngleNotation::Degrees, "0,-180.000000001,0", ",エラー 1行目: 経度が範囲外です（-180°～180°）"},
        {AngleNotation::Dmmss, "90.00001,0,0", ",エラー 1行目: 緯度が範囲外です（-90°～90°）"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(options(Calculation::Blh2xyz, 0, c.notation), c.input).output, std::string(c.input) + c.results)
            << c.input;
}

// A line that cannot be computed gets an error text with its number in place
// of its results, is reported, and the run goes on.
TEST(runBatch, ErrorLinesWithTheirNumbers)
{
    const char* input = "名前,緯度,経度\n"
                        "P1,35.3960,139\n"
                        "P2,abc,139\n"
                        "P3,35\n"
                        "P4,91,139\n"
                        "P5,3.5E1,139\n"
                        "P6,,139\n"
                        "P7,35,139\n";
    const Outcome r = run(options(Calculation::Bl2xy, 9), input);
    const std::vector<std::string> expected = {
        "P1,35.3960,139,エラー 2行目: 緯度の分または秒が 60 以上です",
        "P2,abc,139,エラー 3行目: 緯度が数値ではありません",
        "P3,35,エラー 4行目: 経度がありません",
        "P4,91,139,エラー 5行目: 緯度が範囲外です（-90°～90°）",
        "P5,3.5E1,139,エラー 6行目: 緯度は度分秒を数字と小数点で書いてください（指数表記は使えません）",
        "P6,,139,エラー 7行目: 緯度がありません",
    };
    std::string lines = r.output;
    for (const std::string& line : expected)
        EXPECT_NE(lines.find(line + "\n"), std::string::npos) << line;
    EXPECT_NE(lines.find("P7,35,139,-"), std::string::npos);
    EXPECT_EQ(r.summary.linesRead, 8);
    EXPECT_EQ(r.summary.computed, 1);
    EXPECT_EQ(r.summary.failed, 6);
    ASSERT_EQ(r.reported.size(), 6u);
    ASSERT_EQ(r.summary.firstFailures.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(r.reported[i].line, static_cast<int64_t>(i + 2));
        EXPECT_EQ(r.summary.firstFailures[i].line, static_cast<int64_t>(i + 2));
    }
}

TEST(runBatch, FailuresOfTheCalculations)
{
    struct Case {
        const char* name;
        BatchOptions options;
        const char* input;
        const char* error;
    } const cases[] = {
        {"northing without a latitude", options(Calculation::Xy2bl, 9), "1e13,0\n",
         "エラー 1行目: 計算できません（オーバーフローしました。）"},
        {"geocentric without a latitude", options(Calculation::Xyz2blh, 0, AngleNotation::Degrees),
         "1e300,1e300,1e300\n", "エラー 1行目: 地心直交座標から緯度が求まりませんでした。"},
        {"height beyond the digits", options(Calculation::Xyz2blh, 0, AngleNotation::Degrees), "1e38,1e38,1e38\n",
         "エラー 1行目: 結果の桁が多すぎて書けません"},
        {"south of the mesh codes", options(Calculation::Mesh), "6.3959,139\n",
         "エラー 1行目: メッシュコードのない位置です（北緯 6°40′～66°40′、東経 100°～199°59′）"},
        {"west of the mesh codes", options(Calculation::Mesh), "35,99.5959\n",
         "エラー 1行目: メッシュコードのない位置です（北緯 6°40′～66°40′、東経 100°～199°59′）"},
        {"a number beyond the doubles", options(Calculation::Xy2st), "1e999,0,0,0\n",
         "エラー 1行目: X1が範囲外です"},
        {"the centre of the earth", options(Calculation::Xyz2blh, 0, AngleNotation::Degrees), "0,0,0\n",
         "エラー 1行目: 地心直交座標から緯度が求まりませんでした。"},
        {"points further apart in latitude than the geodesic holds", options(Calculation::Geodesic), "35,139,42.0001,139\n",
         "エラー 1行目: 2 点が離れすぎています（緯度差・経度差とも 7° まで）"},
        {"nearly antipodal points", options(Calculation::Geodesic), "0,0,0,179.5959\n",
         "エラー 1行目: 2 点が離れすぎています（緯度差・経度差とも 7° まで）"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.options, c.input);
        EXPECT_NE(r.output.find(c.error), std::string::npos) << c.name << ": " << r.output;
        EXPECT_EQ(r.summary.failed, 1) << c.name;
    }
}

// A Shift_JIS file is written in Shift_JIS: its names pass as they are, the
// results' names and the error texts are converted; a UTF-8 byte order mark
// stays at the front and is no part of the first field.
TEST(runBatch, EncodingsOfTheInput)
{
    const std::string sjisInput = "\x93\x5F\x96\xBC,X,Y\r\n\x8A\xEE\x8F\x80,0,0\r\nK2,x,0\r\n"; // 点名 / 基準
    const Outcome sjis = run(options(Calculation::Xy2bl, 9), sjisInput);
    EXPECT_EQ(sjis.summary.encoding.encoding, TextEncoding::ShiftJis);
    EXPECT_EQ(sjis.output, "\x93\x5F\x96\xBC,X,Y,\x88\xDC\x93\x78,\x8C\x6F\x93\x78,\x90\x5E\x96\x6B\x95\xFB\x8C\xFC\x8A\x70,"
                           "\x8F\x6B\x8E\xDA\x8C\x57\x90\x94\r\n"
                           "\x8A\xEE\x8F\x80,0,0,36.000000000,139.500000000,0.0000000,0.99990000\r\n"
                           "K2,x,0,\x83\x47\x83\x89\x81\x5B 3\x8D\x73\x96\xDA: X\x82\xAA\x90\x94\x92\x6C\x82\xC5\x82\xCD"
                           "\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1\r\n");
    EXPECT_EQ(sjis.reported.at(0).error, "Xが数値ではありません");

    const Outcome marked = run(options(Calculation::Xy2bl, 9), "\xEF\xBB\xBF" "0,0\n");
    EXPECT_TRUE(marked.summary.encoding.byteOrderMark);
    EXPECT_EQ(marked.output, "\xEF\xBB\xBF" "0,0,36.000000000,139.500000000,0.0000000,0.99990000\n");
}

// bl2xy writes a SIMA file: header, an A01 record per point computed (names
// in Shift_JIS, the field after the inputs as H), closing record, CRLF; a
// point that fails is left out and reported.
TEST(runBatch, WritesSima)
{
    BatchOptions o = options(Calculation::Bl2xy, 9);
    o.format = FileFormat::Sima;
    o.decimals = 3;
    const Outcome r = run(o, "点名,B,L,H\n基準1,36,139.50,12.5\nP2,36,abc\n,36,139.50\n");
    EXPECT_EQ(r.output, "G00,01,DAVURedav \x88\xEA\x8A\x87\x8C\x76\x8E\x5A,\r\n" // 一括計算
                        "Z00,\x8D\xC0\x95\x57\xC3\xDE\xB0\xC0,\r\n"                    // 座標ﾃﾞｰﾀ
                        "A00,\r\n"
                        "A01,1,\x8A\xEE\x8F\x80" "1,0.000,0.000,12.5,\r\n"
                        "A01,2,,0.000,0.000,,\r\n"
                        "A99,\r\n");
    EXPECT_EQ(r.summary.computed, 2);
    ASSERT_EQ(r.reported.size(), 1u);
    EXPECT_EQ(r.reported[0].line, 3);
}

// xy2xy reads and writes SIMA: A01 records with X and Y replaced and every
// other byte kept, other records unchanged; a point that fails is left out.
TEST(runBatch, SimaToSima)
{
    BatchOptions o = options(Calculation::Xy2xy, 9);
    o.toZone = 8;
    o.decimals = 3;
    o.format = FileFormat::Sima;
    const std::string input = "G00,01,\x91\xAA\x97\xCA,\r\nZ00,\x8D\xC0\x95\x57\xC3\xDE\xB0\xC0,\r\nA00,\r\n"
                              "A01,1,T1,0.000,0.000,12.345,\r\nA01,2,T2,abc,0.000,,\r\nA99,\r\n";
    const Outcome r = run(o, input);
    EXPECT_EQ(r.output, "G00,01,\x91\xAA\x97\xCA,\r\nZ00,\x8D\xC0\x95\x57\xC3\xDE\xB0\xC0,\r\nA00,\r\n"
                        "A01,1,T1,822.223,120209.612,12.345,\r\nA99,\r\n");
    EXPECT_EQ(r.summary.encoding.encoding, TextEncoding::ShiftJis);
    ASSERT_EQ(r.reported.size(), 1u);
    EXPECT_EQ(r.reported[0].line, 5);
    EXPECT_EQ(r.reported[0].error, "Xが数値ではありません");
}

// xy2bl reads SIMA and writes a text: a header line, each point's number,
// name, X, Y, H and results, the other records as comments.
TEST(runBatch, SimaToText)
{
    BatchOptions o = options(Calculation::Xy2bl, 9);
    o.format = FileFormat::Sima;
    const Outcome r = run(o, "G00,01,T,\r\nA00,\r\nA01,7,K7,0,0,,\r\nA01,8,K8,,0,,\r\nA99,\r\n");
    EXPECT_EQ(r.output, "\x93\x5F\x94\xD4\x8D\x86,\x93\x5F\x96\xBC,X,Y,H,\x88\xDC\x93\x78,\x8C\x6F\x93\x78,"
                        "\x90\x5E\x96\x6B\x95\xFB\x8C\xFC\x8A\x70,\x8F\x6B\x8E\xDA\x8C\x57\x90\x94\r\n"
                        "# G00,01,T,\r\n# A00,\r\n"
                        "7,K7,0,0,,36.000000000,139.500000000,0.0000000,0.99990000\r\n"
                        "8,K8,,0,,\x83\x47\x83\x89\x81\x5B 4\x8D\x73\x96\xDA: X\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9"
                        "\x82\xF1\r\n"
                        "# A99,\r\n");
}

// A line longer than the reader holds passes through in pieces with its error
// text; the lines after it are computed.
TEST(runBatch, LineTooLongToRead)
{
    const std::string longLine = "P" + std::string(3 << 20, 'x') + ",0,0";
    const Outcome r = run(options(Calculation::Xy2bl, 9), "0,0\n" + longLine + "\r\n0,0\n");
    const std::string result = ",36.000000000,139.500000000,0.0000000,0.99990000\n";
    // (Compared whole, reported by size: a failure should not print megabytes.)
    const std::string expected = "0,0" + result + longLine + ",エラー 2行目: 行が長すぎます（1 行 1 MiB まで）\r\n0,0" + result;
    EXPECT_TRUE(r.output == expected) << r.output.size() << " bytes written, " << expected.size() << " expected";
    EXPECT_EQ(r.summary.linesRead, 3);
    EXPECT_EQ(r.summary.computed, 2);
    EXPECT_EQ(r.summary.failed, 1);

    // A SIMA file holds no error text: the line is left out and reported.
    BatchOptions sima = options(Calculation::Xy2xy, 9);
    sima.toZone = 9;
    sima.format = FileFormat::Sima;
    const Outcome s = run(sima, "A00,\r\n" + longLine + "\r\nA99,\r\n");
    EXPECT_TRUE(s.output == "A00,\r\nA99,\r\n") << s.output.size() << " bytes written";
    ASSERT_EQ(s.reported.size(), 1u);
    EXPECT_EQ(s.reported[0].line, 2);
}

TEST(runBatch, CancelledByTheObserver)
{
    struct Stopper final : BatchObserver {
        bool carryOn(int64_t) override { return false; }
    } stopper;
    std::string input;
    for (int i = 0; i < 10000; ++i)
        input += "0,0\n";
    MemorySource in(input);
    MemorySink out;
    const BatchSummary summary = runBatch(options(Calculation::Xy2bl, 9), in, out, &stopper);
    EXPECT_TRUE(summary.cancelled);
    EXPECT_LT(summary.linesRead, 10000);
}

TEST(optionsProblem, WhatACalculationNeeds)
{
    BatchOptions xy2xy = options(Calculation::Xy2xy, 9);
    BatchOptions sima = options(Calculation::Mesh);
    sima.format = FileFormat::Sima;
    BatchOptions decimals = options(Calculation::Blh2xyz);
    decimals.decimals = 9;
    struct Case {
        const char* name;
        BatchOptions options;
        bool anglesChosen;
        const char* problem;
    } const cases[] = {
        {"bl2xy without a zone", options(Calculation::Bl2xy), true, "bl2xy には座標系（1～60）が必要です"},
        {"xy2st takes zone 0", options(Calculation::Xy2st, 0), true, nullptr},
        {"mesh with a zone", options(Calculation::Mesh, 9), true, "mesh は座標系を使いません"},
        {"xy2xy without a target", xy2xy, false, "xy2xy には元の座標系と変換先の座標系（1～60）が必要です"},
        {"angles not chosen", options(Calculation::Geodesic), false,
         "geodesic には角度の書き方（dmmss、gsi、deg）の指定が必要です"},
        {"SIMA of mesh codes", sima, true, "mesh は SIMA 形式を扱いません（bl2xy、xy2bl、xy2xy が扱います）"},
        {"nine decimals", decimals, true, "メートルの小数桁は 0～8 です"},
    };
    for (const Case& c : cases) {
        const auto problem = optionsProblem(c.options, c.anglesChosen);
        if (c.problem)
            EXPECT_EQ(problem.value_or("(none)"), c.problem) << c.name;
        else
            EXPECT_FALSE(problem) << c.name << ": " << *problem;
    }
}

} // namespace
