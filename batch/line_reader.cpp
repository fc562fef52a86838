#include "batch/line_reader.h"

#include <algorithm>
#include <cstring>

// The buffer starts at a block and grows, for a long line, up to the longest
// line held whole and a block to read into.
LineReader::LineReader(ByteSource& source) : source_(source), buffer_(kBlock) {}

bool LineReader::fill()
{
    if (atEnd_)
        return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (buffer_.size() - end_ < kBlock && buffer_.size() < kLongestLine + kBlock)
        buffer_.resize(std::min(2 * buffer_.size(), kLongestLine + kBlock));
    const std::size_t room = std::min(kBlock, buffer_.size() - end_);
    const std::size_t got = source_.read(buffer_.data() + end_, room);
    if (got == 0) {
        atEnd_ = true;
        return false;
    }
    end_ += got;
    bytesRead_ += static_cast<int64_t>(got);
    return true;
}

std::string_view LineReader::head()
{
    while (end_ - begin_ < kBlock && fill()) {
    }
    return {buffer_.data() + begin_, end_ - begin_};
}

bool LineReader::next(Line& line)
{
    std::size_t scanned = 0; // of the unread bytes, those known to hold no line feed
    while (true) {
        const char* start = buffer_.data() + begin_;
        const std::size_t unread = end_ - begin_;
        if (const void* feed = std::memchr(start + scanned, '\n', unread - scanned)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(feed) - start);
            const std::size_t endingLength = length > 0 && start[length - 1] == '\r' ? 2 : 1;
            const std::size_t textLength = length + 1 - endingLength;
            line = {{start, textLength}, {start + textLength, endingLength}, true};
            begin_ += length + 1;
            return true;
        }
        if (unread >= kLongestLine) {
            // A piece of a line too long to hold: all of it but a last '\r',
            // which may belong to the ending.
            const std::size_t length = start[unread - 1] == '\r' ? unread - 1 : unread;
            line = {{start, length}, {}, false};
            begin_ += length;
            return true;
        }
        scanned = unread;
        if (!fill()) {
            // The last line, without an ending (fill may have moved it to the front).
            if (begin_ == end_)
                return false;
            line = {{buffer_.data() + begin_, end_ - begin_}, {}, true};
            begin_ = end_;
            return true;
        }
    }
}
