#pragma once
// The little of UTF-8 the batch files need: reading and writing one character,
// and telling whether bytes are UTF-8.
#include <string>
#include <string_view>

namespace utf8 {

// Reads the character at text[i] and moves i past it. False, i moved past the
// first byte, at bytes that are no UTF-8 character (overlong forms, surrogates
// and values beyond U+10FFFF included).
bool next(std::string_view text, std::size_t& i, char32_t& c);

// Appends c (below U+110000) in UTF-8.
void append(std::string& text, char32_t c);

// Whether text is UTF-8 throughout; a character cut off at its very end counts
// as valid when cutOffEnd is set (the first block of a longer file).
bool isUtf8(std::string_view text, bool cutOffEnd = false);

} // namespace utf8
