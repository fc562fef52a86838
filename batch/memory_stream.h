#pragma once
// A source reading a text in memory, and a sink collecting one: for a preview
// of a few lines, and for tests.
#include "batch/byte_stream.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : rest_(bytes) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        const std::size_t n = std::min(size, rest_.size());
        std::memcpy(buffer, rest_.data(), n);
        rest_.remove_prefix(n);
        return n;
    }

private:
    std::string_view rest_;
};

class MemorySink final : public ByteSink {
public:
    void write(std::string_view bytes) override { text.append(bytes); }
    std::string text;
};
