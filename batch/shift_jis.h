#pragma once
// Shift_JIS as Windows code page 932 writes it, the encoding of older Japanese
// survey programs and of SIMA files: single bytes for ASCII (0x5C a backslash)
// and the half-width katakana 0xA1-0xDF, two bytes for the rest.
#include <string>
#include <string_view>

namespace shift_jis {

// Appends the UTF-8 of Shift_JIS text. A byte that starts no character, or a
// lead byte without its trail, is appended as U+FFFD; the result is then false.
bool toUtf8(std::string_view text, std::string& utf8);

// Appends the Shift_JIS of UTF-8 text. A character Shift_JIS has no code for,
// and bytes that are not UTF-8, are appended as '?'; the result is then false.
bool fromUtf8(std::string_view utf8, std::string& text);

// Whether text is Shift_JIS throughout; a lead byte at its very end counts as
// cut off, not as an error, when cutOffEnd is set.
bool isShiftJis(std::string_view text, bool cutOffEnd = false);

} // namespace shift_jis
