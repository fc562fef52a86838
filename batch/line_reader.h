#pragma once
// The lines of a point file, read in blocks, in memory that does not grow with
// the file: a line longer than kLongestLine comes in pieces.
#include "batch/byte_stream.h"

#include <cstdint>
#include <string_view>
#include <vector>

class LineReader {
public:
    static constexpr std::size_t kLongestLine = 1 << 20;
    // The bytes read at a time; head() holds a block (or the whole source).
    static constexpr std::size_t kBlock = 1 << 18;

    explicit LineReader(ByteSource& source);

    struct Line {
        std::string_view text;   // without its ending
        std::string_view ending; // "\n", "\r\n", or empty for the last line of a file without one
        bool whole;              // false for a piece of a longer line, until its last piece
    };

    // The next line, or piece; false at the end of the source. The views stay
    // valid until the next call.
    bool next(Line& line);

    // The first bytes of the source, before any line is read.
    std::string_view head();

    // Bytes taken from the source so far.
    int64_t bytesRead() const { return bytesRead_; }

private:
    // Reads more after the unread part; false at the end of the source.
    bool fill();

    ByteSource& source_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0, end_ = 0; // the unread bytes
    bool atEnd_ = false;
    int64_t bytesRead_ = 0;
};
