/*
 * Decodes and encodes UTF-8 one character at a time, and checks whole blocks. next rejects
 * overlong forms, surrogates and values beyond U+10FFFF. On any error it moves on by a single
 * byte, so callers can substitute and carry on. isUtf8 builds on next and lengthOf to accept a
 * character cut off at a block's end.
 */
#include "batch/utf8.h"

namespace utf8 {
namespace {

// The length of the character a lead byte starts, 0 for a byte that starts none.
int lengthOf(unsigned char b)
{
    if (b < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could start only overlong forms. Bytes above 0xF4
    // are left out because they would go beyond U+10FFFF. 0x80–0xBF are continuation bytes.
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    return 0;
}

} // namespace

bool next(std::string_view text, std::size_t& i, char32_t& c)
{
    // i must be below text.size().
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lengthOf(lead);
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return false;
    }
    // Keeps the lead's payload bits: for length 3 the mask is 0x7F >> 3 = 0x0F, so 0xE3 gives 3.
    c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        c = c << 6 | (b & 0x3F);
    }
    // The smallest value for each length. Example: 0xE0 0x80 0x80 decodes to 0, below 0x800, and
    // is rejected as overlong.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += static_cast<std::size_t>(length);
    return true;
}

void append(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        // Example: U+00E9 gives 0xC3 0xA9.
        text += static_cast<char>(0xC0 | c >> 6);
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | c >> 12);
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | c >> 18);
        text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isUtf8(std::string_view text, bool cutOffEnd)
{
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t at = i;
        char32_t c = 0;
        if (!next(text, i, c)) {
            // Valid only as a character the end cuts off: a lead byte followed by
            // continuation bytes up to the end, fewer than it announces.
            const auto length = static_cast<std::size_t>(lengthOf(static_cast<unsigned char>(text[at])));
            // Rejects when cutOffEnd is off, when the lead starts nothing or a single byte, or
            // when the whole sequence fits before the end, since the error is then real. Example:
            // a block ending in 0xE3 0x81 passes.
            if (!cutOffEnd || length < 2 || at + length <= text.size())
                return false;
            for (std::size_t j = at + 1; j < text.size(); ++j)
                if ((static_cast<unsigned char>(text[j]) & 0xC0) != 0x80)
                    return false;
            // A cut-off character can only be the last one, so the check ends here.
            return true;
        }
    }
    return true;
}

} // namespace utf8
