#pragma once
// A whole point file through one calculation, streamed: memory stays the same
// whatever the file's size.
#include "batch/batch_options.h"
#include "batch/byte_stream.h"
#include "batch/text_encoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct FailedLine {
    int64_t line;      // its number in the input, from 1
    std::string error; // UTF-8
};

struct BatchSummary {
    static constexpr std::size_t kKeptFailures = 100;

    int64_t linesRead = 0; // every line of the input, blank, comment and header lines included
    int64_t computed = 0;  // points computed
    int64_t failed = 0;    // points, and lines too long to read, with an error text instead of results
    std::vector<FailedLine> firstFailures; // the first kKeptFailures of them
    FileEncoding encoding;                 // of the input
    TextEncoding outputEncoding = TextEncoding::Utf8; // the input's, Shift_JIS for a SIMA file written
    Separator separator = Separator::Auto; // as found, Auto when no line had data
    bool cancelled = false;
};

// What a front end hears of a run as it goes.
class BatchObserver {
public:
    virtual ~BatchObserver() = default;
    // A line failed; error in UTF-8.
    virtual void failed(int64_t line, const std::string& error) { (void)line, (void)error; }
    // Called every few thousand lines with the bytes read so far; false stops
    // the run (the output is then incomplete).
    virtual bool carryOn(int64_t bytesRead) { return (void)bytesRead, true; }
};

// Why options cannot be run (UTF-8, Japanese), or nothing when they can: a zone
// a calculation needs and lacks or does not take, SIMA for a calculation
// without it, decimals out of 0 to 8.
std::optional<std::string> optionsProblem(const BatchOptions& options, bool anglesChosen);

// The encoding of an input whose first bytes (LineReader::kBlock of them, or
// the whole file) are head: detectEncoding, with plain ASCII taken as UTF-8, or as
// Shift_JIS in a SIMA file read.
FileEncoding inputEncoding(const BatchOptions& options, std::string_view head);

// Runs in through the calculation of options into out. Throws ByteStreamError
// when in or out fails.
BatchSummary runBatch(const BatchOptions& options, ByteSource& in, ByteSink& out, BatchObserver* observer = nullptr);
