// A point file of any bytes through any calculation of the batch files: no
// crash, no hang, and every line accounted for. Each input line is counted,
// and in a text written line by line the output has as many lines as the input
// (a SIMA file read into a text: one more, its header), each beginning with its
// input line; what follows an input line shows no "nan" or "inf"; the failures
// reported come in order of their lines and each stands in the output.
//
// Input: byte 0 the calculation (mod 8), byte 1 the notation (mod 3) and the
// separator (/ 3 mod 4), byte 2 the format (even text, odd SIMA) and the
// encoding choice (/ 2 mod 3), byte 3 the zone (mod 62), byte 4 the target
// zone (mod 62), byte 5 the decimals (mod 9), then the file.

#include "batch/batch_run.h"
#include "batch/calculations.h"
#include "batch/memory_stream.h"
#include "batch/text_encoding.h"
#include "fuzz/fuzz_check.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Reported final : BatchObserver {
    void failed(int64_t line, const std::string& error) override
    {
        FUZZ_CHECK(line > last, "failure of line %lld reported after line %lld", static_cast<long long>(line),
                   static_cast<long long>(last));
        last = line;
        ++count;
        (void)error;
    }
    int64_t last = 0, count = 0;
};

// The lines of a text, without their endings (a last line without one counts).
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        std::string_view line = text.substr(0, feed);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
    }
    return lines;
}

bool showsNotANumber(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

void checkInput(const uint8_t* data, size_t size)
{
    BatchOptions options;
    options.calculation = static_cast<Calculation>(data[0] % 8);
    options.angles = static_cast<AngleNotation>(data[1] % 3);
    options.separator = static_cast<Separator>(data[1] / 3 % 4);
    options.format = data[2] % 2 ? FileFormat::Sima : FileFormat::Text;
    options.encoding = static_cast<EncodingChoice>(data[2] / 2 % 3);
    options.zone = static_cast<int16_t>(data[3] % 62);
    options.toZone = static_cast<int16_t>(data[4] % 62);
    options.decimals = static_cast<int16_t>(data[5] % 9);
    if (optionsProblem(options, true))
        return;
    const CalculationInfo& info = infoOf(options.calculation);
    const bool simaIn = options.format == FileFormat::Sima && info.simaReads == FileFormat::Sima;
    const bool simaOut = options.format == FileFormat::Sima && info.simaWrites == FileFormat::Sima;

    const std::string_view file(reinterpret_cast<const char*>(data + 6), size - 6);
    MemorySource in(file);
    MemorySink out;
    Reported reported;
    const BatchSummary summary = runBatch(options, in, out, &reported);

    std::vector<std::string_view> inputLines = linesOf(file);
    FUZZ_CHECK(summary.linesRead == static_cast<int64_t>(inputLines.size()), "%lld lines read of %zu",
               static_cast<long long>(summary.linesRead), inputLines.size());
    FUZZ_CHECK(summary.computed + summary.failed <= summary.linesRead && summary.failed == reported.count,
               "%lld computed and %lld failed of %lld lines, %lld reported", static_cast<long long>(summary.computed),
               static_cast<long long>(summary.failed), static_cast<long long>(summary.linesRead),
               static_cast<long long>(reported.count));
    if (simaOut)
        return;

    std::string_view output = out.text;
    if (summary.encoding.byteOrderMark) {
        FUZZ_CHECK(output.substr(0, kByteOrderMark.size()) == kByteOrderMark, "the byte order mark is lost");
        output.remove_prefix(kByteOrderMark.size());
        inputLines.front().remove_prefix(kByteOrderMark.size());
    }
    std::vector<std::string_view> outputLines = linesOf(output);
    // A file of nothing but the byte order mark is one empty line, written back as the mark alone.
    if (outputLines.empty() && inputLines.size() == 1 && inputLines.front().empty())
        outputLines.emplace_back();
    if (simaIn)
        outputLines.erase(outputLines.begin());
    FUZZ_CHECK(outputLines.size() == inputLines.size(), "%zu lines written for %zu", outputLines.size(),
               inputLines.size());
    for (std::size_t i = 0; i < inputLines.size(); ++i) {
        if (simaIn)
            continue; // the A01 records are rewritten as rows
        FUZZ_CHECK(outputLines[i].substr(0, inputLines[i].size()) == inputLines[i], "line %zu does not begin as read",
                   i + 1);
        const std::string_view added = outputLines[i].substr(inputLines[i].size());
        FUZZ_CHECK(!showsNotANumber(added), "line %zu shows \"%.*s\"", i + 1, static_cast<int>(added.size()),
                   added.data());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= 6)
        fuzz::withinTimeLimit([data, size] { checkInput(data, size); });
    return 0;
}
