// davuredav-batch: point files through the geodetic calculations on the command
// line. Exit status 0 when every line computed, 1 when some failed (each on
// standard error with its line number), 2 for a usage or file error.
#include "batch/batch_run.h"
#include "batch/cli/command_line.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

namespace fs = std::filesystem;

// Status 1 still comes with a complete output; only the listed lines carry errors.
constexpr int kAllComputed = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageOrFileError = 2;

// The one platform-specific part: standard streams carry bytes as they are,
// and file names reach the system in its own form.
void useBinaryStandardStreams()
{
#ifdef _WIN32
    // In text mode the C runtime would turn "\n" into "\r\n" on output and drop '\r' on input,
    // changing line endings the batch keeps byte for byte.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

std::FILE* openFile(const fs::path& path, bool forWriting)
{
#ifdef _WIN32
    return _wfopen(path.c_str(), forWriting ? L"wb" : L"rb");
#else
    return std::fopen(path.c_str(), forWriting ? "wb" : "rb");
#endif
}

class FileSource final : public ByteSource {
public:
    explicit FileSource(std::FILE* file) : file_(file) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        const std::size_t got = std::fread(buffer, 1, size, file_);
        // fread gives 0 both at end of file and on error; only ferror tells them apart.
        if (got == 0 && std::ferror(file_))
            throw ByteStreamError("入力を読めませんでした");
        return got;
    }

private:
    std::FILE* file_;
};

class FileSink final : public ByteSink {
public:
    explicit FileSink(std::FILE* file) : file_(file) {}
    void write(std::string_view bytes) override
    {
        // A short write raises ByteStreamError, which run catches to delete the partial output.
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
            throw ByteStreamError("出力を書けませんでした");
    }

private:
    std::FILE* file_;
};

// Each failed line on standard error, with its number.
class FailureReport final : public BatchObserver {
public:
    explicit FailureReport(std::string input) : input_(std::move(input)) {}
    void failed(int64_t line, const std::string& error) override
    {
        // Printed as name:line: message, with "-" as the name of standard input.
        std::fprintf(stderr, "%s:%lld: %s\n", input_.c_str(), static_cast<long long>(line), error.c_str());
    }

private:
    std::string input_;
};

int usageError(const std::string& problem)
{
    std::fprintf(stderr, "davuredav-batch: %s\n詳しくは / see: davuredav-batch --help\n", problem.c_str());
    return kUsageOrFileError;
}

int fileError(const std::string& what)
{
    std::fprintf(stderr, "davuredav-batch: %s\n", what.c_str());
    return kUsageOrFileError;
}

// Closes a file on leaving.
struct Closer {
    std::FILE* file;
    // run takes a file out with std::exchange before closing it itself, so no file is closed
    // twice.
    ~Closer()
    {
        if (file)
            std::fclose(file);
    }
};

int run(const CommandLine& line)
{
    const bool fromStdin = line.input == "-";
    const bool toStdout = line.output == "-";
    const fs::path input(line.input), output(line.output);
    std::error_code ec;
    // Opening the output for writing would empty the input before it is read. equivalent fails on
    // a missing path, hence the exists check; an error here lets the run go ahead.
    if (!fromStdin && !toStdout && fs::exists(output, ec) && fs::equivalent(input, output, ec))
        return fileError("出力が入力と同じファイルです（入力は上書きしません）: " + line.output);

    Closer in{fromStdin ? nullptr : openFile(input, false)};
    if (!fromStdin && !in.file)
        return fileError("入力ファイルを開けません: " + line.input);
    // A file is written under a temporary name beside it and renamed over it
    // once complete: a failed run never leaves half a file.
    const fs::path partial = toStdout ? fs::path() : fs::path(output).concat(".davuredav-part");
    Closer out{toStdout ? nullptr : openFile(partial, true)};
    if (!toStdout && !out.file)
        return fileError("出力ファイルを作れません: " + line.output);

    FileSource source(fromStdin ? stdin : in.file);
    FileSink sink(toStdout ? stdout : out.file);
    FailureReport report(fromStdin ? "-" : line.input);
    BatchSummary summary;
    try {
        summary = runBatch(line.options, source, sink, &report);
        // The flush brings out write errors still held in stdio's buffer before the file is
        // renamed.
        if (std::fflush(toStdout ? stdout : out.file) != 0)
            throw ByteStreamError("出力を書けませんでした");
    } catch (const ByteStreamError& e) {
        if (!toStdout) {
            // The file is closed before its removal, which Windows refuses for an open file.
            std::fclose(std::exchange(out.file, nullptr));
            fs::remove(partial, ec);
        }
        return fileError(e.what());
    }
    if (!toStdout) {
        const bool closed = std::fclose(std::exchange(out.file, nullptr)) == 0;
        // Both the close and the rename must succeed for the output to count as written; the
        // rename replaces a file already at that name.
        fs::rename(partial, output, ec);
        if (!closed || ec) {
            fs::remove(partial, ec);
            return fileError("出力ファイルを書けませんでした: " + line.output);
        }
    }
    // The summary goes to standard error so it never mixes into output on standard output.
    std::fprintf(stderr, "読込 %lld 行、計算 %lld 点、エラー %lld 行 (read %lld lines: %lld computed, %lld failed)\n",
                 static_cast<long long>(summary.linesRead), static_cast<long long>(summary.computed),
                 static_cast<long long>(summary.failed), static_cast<long long>(summary.linesRead),
                 static_cast<long long>(summary.computed), static_cast<long long>(summary.failed));
    return summary.failed == 0 ? kAllComputed : kSomeFailed;
}

} // namespace

int main(int argc, char** argv)
{
    useBinaryStandardStreams();
    // argv[0] is left out, as parseCommandLine expects.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedCommandLine parsed = parseCommandLine(args);
    if (!parsed.commandLine)
        return usageError(parsed.problem);
    // Help writes to standard output and ends with status 0 without reading any input.
    if (parsed.commandLine->help) {
        std::fputs(helpText(), stdout);
        return kAllComputed;
    }
    return run(*parsed.commandLine);
}
