#pragma once
// The encoding of a point file: UTF-8, with or without a byte order mark, or
// Shift_JIS. Lines pass through as their bytes; the program's own texts (the
// error texts, the result columns' names) are written in the file's encoding.
#include "batch/batch_options.h"

#include <string>
#include <string_view>

struct FileEncoding {
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false; // the file starts with UTF-8's byte order mark
};

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The encoding of a file whose first bytes are head (a block of it: a
// character cut off at its end is no fault). A byte order mark means UTF-8.
// Otherwise, as chosen; under Auto, UTF-8 when head is UTF-8 and has a byte
// beyond ASCII, Shift_JIS when it has such a byte and is not UTF-8, and
// otherwise (plain ASCII) asciiMeans.
FileEncoding detectEncoding(std::string_view head, EncodingChoice choice, TextEncoding asciiMeans);

// The program's own UTF-8 text in encoding.
std::string inEncoding(std::string_view utf8Text, TextEncoding encoding);

// A line of a file as UTF-8, for display; bytes that are no character of the
// encoding show as U+FFFD.
std::string lineAsUtf8(std::string_view line, TextEncoding encoding);
