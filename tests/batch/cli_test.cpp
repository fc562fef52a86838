// davuredav-batch run as a process, as a surveyor's script runs it: standard
// input and output or files, the exit status, the reports on standard error.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Binary mode, so CR LF line ends and bytes outside ASCII come back exactly as the program wrote
// them.
std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Binary mode keeps "\r\n" and raw bytes unchanged; the temporary stream is flushed and closed at
// the end of the statement, before the program is started.
void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// status is the exit code, or -1 when the process did not exit normally; out and err hold the
// whole of standard output and standard error.
struct Result {
    int status;
    std::string out, err;
};

class BatchCommand : public ::testing::Test {
protected:
    // mkdtemp fills in the XXXXXX in place and creates the directory, so each test gets its own
    // empty directory and its file names cannot clash with another test's.
    void SetUp() override
    {
        char pattern[] = "/tmp/davuredav-batch-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    // Removes the directory together with every file the test or the program wrote in it.
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program with args (shell words), input on standard input.
    Result run(const std::string& args, const std::string& input = "") const
    {
        // The input file is written even when input is empty, so the "< stdin" redirection always
        // finds a file to read.
        writeFile(dir / "stdin", input);
        // DAVUREDAV_BATCH is a string literal, joined to "' " at compile time. The command runs
        // inside dir, so relative names in args resolve there, and args pass through the shell as
        // they are.
        const std::string command = "cd '" + dir.string() + "' && '" DAVUREDAV_BATCH "' " + args
            + " < stdin > stdout 2> stderr";
        // On POSIX, std::system returns a wait status, which the macros on the next line decode.
        const int status = std::system(command.c_str());
        // WIFEXITED is false when the program was ended by a signal; status is then -1, a value no
        // normal exit can give, so such a run fails every status check.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir / "stdout"), readFile(dir / "stderr")};
    }

    fs::path dir;
};

TEST_F(BatchCommand, HelpInJapaneseAndEnglish)
{
    const Result r = run("--help");
    EXPECT_EQ(r.status, 0);
    // One help text carries both the Japanese and the English usage line.
    EXPECT_NE(r.out.find("使い方: davuredav-batch 計算 [オプション] [入力 [出力]]"), std::string::npos);
    EXPECT_NE(r.out.find("Usage: davuredav-batch CALC [options] [IN [OUT]]"), std::string::npos);
}

TEST_F(BatchCommand, StandardInputToStandardOutput)
{
    // "-" as input and as output names standard input and standard output.
    const Result r = run("xy2st --zone 9 --angles dmmss - -", "A,-10000,-20000,15000,30000\n");
    EXPECT_EQ(r.status, 0);
    // Each output line repeats the input fields and then adds the results: distance, two direction
    // angles and a second distance.
    EXPECT_EQ(r.out, "A,-10000,-20000,15000,30000,55901.6994,63.2605604,243.2604969,55907.1295\n");
    // The summary goes to standard error, in Japanese and then in English; with no failures the
    // status is 0.
    EXPECT_EQ(r.err, "読込 1 行、計算 1 点、エラー 0 行 (read 1 lines: 1 computed, 0 failed)\n");
}

// Zones 20 and above are six-degree zones from the equator, as --help says:
// zone 31's central meridian 3° E is at Y = 0, with no false easting added.
TEST_F(BatchCommand, SixDegreeZonesHaveNoFalseEasting)
{
    const Result r = run("bl2xy --zone 31 --angles deg", "0,3\n0,0\n");
    EXPECT_EQ(r.status, 0);
    // The second point lies 3° west of the central meridian, so Y is negative and the scale factor
    // exceeds the 0.9996 found on the meridian.
    EXPECT_EQ(r.out, "0,3,0.0000,0.0000,0.0000000,0.99960000\n0,0,0.0000,-333978.5569,0.0000000,1.00098105\n");
}

TEST_F(BatchCommand, FailedLinesGiveStatusOneAndAreReported)
{
    // The "--angles=dmmss" form is accepted as well as "--angles dmmss". P2 has 60 in its minutes
    // or seconds, and P3 lies outside the area that has mesh codes.
    const Result r = run("mesh --angles=dmmss", "P1,35.4031,139.4546\nP2,35.6031,139\nP3,6,139\n");
    // A single failed line makes the status 1, yet the output is still written in full.
    EXPECT_EQ(r.status, 1);
    // A failed line keeps its input fields, and the error with its 1-based line number takes the
    // place of the results.
    EXPECT_EQ(r.out, "P1,35.4031,139.4546,5339,533946,53394611\n"
                     "P2,35.6031,139,エラー 2行目: 緯度の分または秒が 60 以上です\n"
                     "P3,6,139,エラー 3行目: メッシュコードのない位置です（北緯 6°40′～66°40′、東経 100°～199°59′）\n");
    // Each failure is also reported on standard error as "name:line: message", where "-" stands
    // for standard input, and is followed by the summary.
    EXPECT_EQ(r.err, "-:2: 緯度の分または秒が 60 以上です\n"
                     "-:3: メッシュコードのない位置です（北緯 6°40′～66°40′、東経 100°～199°59′）\n"
                     "読込 3 行、計算 1 点、エラー 2 行 (read 3 lines: 1 computed, 2 failed)\n");
}

// Files: the output is written whole, under its own name only once complete;
// an output that exists is replaced.
TEST_F(BatchCommand, FileInFileOut)
{
    // The input file has a header row and CR LF line ends.
    writeFile(dir / "点.csv", "点名,X,Y\r\nK1,0,0\r\n");
    // A stale output file, which the run must replace.
    writeFile(dir / "結果.csv", "old");
    const Result r = run("xy2xy --zone 9 --to-zone 8 --decimals 3 点.csv 結果.csv");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    // The header row gains the names of the result columns; the CR LF line ends are kept;
    // --decimals 3 gives millimetres.
    EXPECT_EQ(readFile(dir / "結果.csv"), "点名,X,Y,変換X,変換Y\r\nK1,0,0,822.223,120209.612\r\n");
    // After a successful run the temporary ".davuredav-part" file is gone.
    EXPECT_FALSE(fs::exists(dir / "結果.csv.davuredav-part"));
}

TEST_F(BatchCommand, WritesSimaForOtherSurveySoftware)
{
    // Blank-separated input with gsi angles and a height.
    const Result r = run("bl2xy --zone 9 --angles gsi --format sima --decimals 3", "K1 360000 1395000 10.0\n");
    EXPECT_EQ(r.status, 0);
    // Records come out with CR LF: a header, then A00, one A01 per point (number 1, name, X, Y,
    // height as read), then A99.
    EXPECT_EQ(r.out, "G00,01,DAVURedav \x88\xEA\x8A\x87\x8C\x76\x8E\x5A,\r\nZ00,\x8D\xC0\x95\x57\xC3\xDE\xB0\xC0,\r\n"
                     "A00,\r\nA01,1,K1,0.000,0.000,10.0,\r\nA99,\r\n");
}

// Usage and file errors: status 2, a message on standard error, no output.
TEST_F(BatchCommand, UsageAndFileErrors)
{
    // in.csv exists so that the later cases can name it; at the end the test checks that it is
    // unchanged.
    writeFile(dir / "in.csv", "0,0\n");
    struct Case {
        const char* args;
        const char* message;
    } const cases[] = {
        {"", "計算の種類（bl2xy など）を指定してください"},
        {"bl2utm --zone 9", "知らない計算です: bl2utm"},
        {"bl2xy --angles dmmss", "bl2xy には座標系（1～60）が必要です"},
        {"bl2xy --zone 9", "bl2xy には角度の書き方（dmmss、gsi、deg）の指定が必要です"},
        {"bl2xy --zone 9 --angles dms", "--angles の値が正しくありません: dms"},
        {"bl2xy --zone 61 --angles deg", "--zone の値が正しくありません: 61"},
        {"xy2xy --zone 9 --to-zone 8 --decimals 9", "--decimals の値が正しくありません: 9"},
        {"xy2xy --zone 9 --to-zone", "--to-zone の値がありません"},
        {"mesh --angles deg --colour red", "知らないオプションです: --colour"},
        {"mesh --angles deg --format sima", "mesh は SIMA 形式を扱いません（bl2xy、xy2bl、xy2xy が扱います）"},
        {"mesh --angles deg a b c", "入力と出力のほかに余分な引数があります: c"},
        {"mesh --angles deg nowhere.csv", "入力ファイルを開けません: nowhere.csv"},
        {"mesh --angles deg in.csv no/such/folder/out.csv", "出力ファイルを作れません: no/such/folder/out.csv"},
        {"xy2bl --zone 9 --angles deg in.csv ./in.csv",
         "出力が入力と同じファイルです（入力は上書きしません）: ./in.csv"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        // The message is searched for rather than compared, since standard error may hold more
        // than the one line.
        EXPECT_NE(r.err.find(std::string("davuredav-batch: ") + c.message + "\n"), std::string::npos)
            << c.args << ": " << r.err;
    }
    // The last case names in.csv through a different path, "./in.csv", and still the input file is
    // left untouched.
    EXPECT_EQ(readFile(dir / "in.csv"), "0,0\n");
}

} // namespace
