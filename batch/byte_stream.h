#pragma once
// Where a batch run reads its bytes and writes its output: a file, a pipe, a
// Qt file; each front end gives its own.
#include <cstddef>
#include <stdexcept>
#include <string_view>

// A source or sink that failed (a read error, a full disk); what() says which.
class ByteStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to size bytes into buffer; 0 at the end. Throws ByteStreamError.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes all of bytes. Throws ByteStreamError.
    virtual void write(std::string_view bytes) = 0;
};
