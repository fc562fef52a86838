/*
 * Chooses a file's encoding from its first block, and converts the program's texts and the file's
 * lines between UTF-8 and Shift_JIS through the shift_jis and utf8 routines.
 */
#include "batch/text_encoding.h"

#include "batch/shift_jis.h"
#include "batch/utf8.h"

#include <algorithm>

FileEncoding detectEncoding(std::string_view head, EncodingChoice choice, TextEncoding asciiMeans)
{
    // A byte order mark overrides the user's choice.
    if (head.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        return {TextEncoding::Utf8, true};
    switch (choice) {
    case EncodingChoice::Utf8:
        return {TextEncoding::Utf8, false};
    case EncodingChoice::ShiftJis:
        return {TextEncoding::ShiftJis, false};
    case EncodingChoice::Auto:
        break;
    }
    // With no byte of 0x80 or above, both encodings read the same text, so asciiMeans decides.
    const bool ascii = std::all_of(head.begin(), head.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return {asciiMeans, false};
    // With true, a character cut off at the block's end still counts as UTF-8.
    return {utf8::isUtf8(head, true) ? TextEncoding::Utf8 : TextEncoding::ShiftJis, false};
}

std::string inEncoding(std::string_view utf8Text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::string(utf8Text);
    std::string text;
    // Characters with no code come out as '?'; the false result is not used.
    shift_jis::fromUtf8(utf8Text, text);
    return text;
}

std::string lineAsUtf8(std::string_view line, TextEncoding encoding)
{
    std::string text;
    if (encoding == TextEncoding::ShiftJis) {
        shift_jis::toUtf8(line, text);
        return text;
    }
    for (std::size_t i = 0; i < line.size();) {
        char32_t c = 0;
        // Each byte that next rejects becomes one U+FFFD.
        utf8::append(text, utf8::next(line, i, c) ? c : U'\uFFFD');
    }
    return text;
}
