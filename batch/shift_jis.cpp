/*
 * Converts between code page 932 Shift_JIS and UTF-8 using the generated table. Decoding looks up
 * each pair directly in kDoubleByte by lead index and trail. Encoding searches a list sorted by
 * character, built once from the same table. ASCII and half-width katakana are mapped by
 * arithmetic in both directions. A byte with no character becomes U+FFFD and a character with no
 * code becomes '?', and the functions then return false.
 */
#include "batch/shift_jis.h"

#include "batch/shift_jis_table.h"
#include "batch/utf8.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace shift_jis {
namespace {

using namespace shift_jis_table;

bool isLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Packs the two runs of lead bytes into 0–59: 0x81 → 0, 0x9F → 30, 0xE0 → 31, 0xFC → 59.
int leadIndex(unsigned char b) { return b <= 0x9F ? b - 0x81 : b - 0xE0 + (0x9F - 0x81 + 1); }

// The character of a double-byte code, 0 when none.
char32_t doubleByte(unsigned char lead, unsigned char trail)
{
    // Trails outside 0x40–0xFC have no entry in the table, so 0 is returned without indexing it.
    if (trail < 0x40 || trail >= 0x40 + kTrails)
        return 0;
    return kDoubleByte[leadIndex(lead) * kTrails + (trail - 0x40)];
}

// Every character with its code, sorted by character; of the codes that read
// as the same character the one code page 932 writes.
const std::vector<std::pair<char32_t, uint16_t>>& codes()
{
    // Built once, on first use; C++ makes the initialization of a static local thread-safe.
    static const std::vector<std::pair<char32_t, uint16_t>> table = [] {
        std::vector<std::pair<char32_t, uint16_t>> t;
        // Searched with binary_search, which needs kNotPreferred in ascending order.
        const std::vector<uint16_t> notPreferred(kNotPreferred, kNotPreferred + kNotPreferredCount);
        for (int lead = 0; lead < kLeads; ++lead)
            for (int trail = 0; trail < kTrails; ++trail) {
                const char32_t unit = kDoubleByte[lead * kTrails + trail];
                // The inverse of leadIndex: index 31 gives 0xE0.
                const int leadByte = lead < 0x9F - 0x81 + 1 ? 0x81 + lead : 0xE0 + lead - (0x9F - 0x81 + 1);
                const auto code = static_cast<uint16_t>(leadByte << 8 | (0x40 + trail));
                // Codes listed in kNotPreferred are left out, so a character that several codes
                // read as is found with one of the others.
                if (unit && !std::binary_search(notPreferred.begin(), notPreferred.end(), code))
                    t.emplace_back(unit, code);
            }
        // Added after the decode table, for characters that no code reads back as themselves.
        for (std::size_t i = 0; i < kEncodeOnlyCount; ++i)
            t.emplace_back(kEncodeOnly[i].unit, kEncodeOnly[i].code);
        // Sorted by character and then by code. fromUtf8's lower_bound with code 0 therefore lands
        // on a character's lowest code.
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

} // namespace

bool toUtf8(std::string_view text, std::string& utf8)
{
    bool whole = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        char32_t c = 0;
        if (b < 0x80)
            c = b;
        else if (b >= 0xA1 && b <= 0xDF)
            c = 0xFF61 + (b - 0xA1);
        else if (isLead(b) && i + 1 < text.size())
            c = doubleByte(b, static_cast<unsigned char>(text[i + 1]));
        // A zero result from a nonzero byte is a failure: a byte that starts nothing, a lead at
        // the end, or a pair missing from the table. A failure consumes one byte, so the next byte
        // is tried afresh; a decoded pair also skips its trail.
        if (c == 0 && b != 0) {
            c = 0xFFFD;
            whole = false;
        } else if (b >= 0x80 && !(b >= 0xA1 && b <= 0xDF)) {
            ++i;
        }
        utf8::append(utf8, c);
    }
    return whole;
}

bool fromUtf8(std::string_view utf8, std::string& text)
{
    bool whole = true;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        // An invalid byte advances i by one and gives one '?'.
        if (!utf8::next(utf8, i, c)) {
            text += '?';
            whole = false;
        } else if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c >= 0xFF61 && c <= 0xFF9F) {
            // The inverse of toUtf8's katakana mapping: U+FF71 → 0xB1.
            text += static_cast<char>(0xA1 + (c - 0xFF61));
        } else {
            const auto& table = codes();
            const auto it = std::lower_bound(table.begin(), table.end(), std::make_pair(c, uint16_t{0}));
            if (it != table.end() && it->first == c) {
                // The lead byte is written first, then the trail.
                text += static_cast<char>(it->second >> 8);
                text += static_cast<char>(it->second & 0xFF);
            } else {
                text += '?';
                whole = false;
            }
        }
    }
    return whole;
}

bool isShiftJis(std::string_view text, bool cutOffEnd)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80 || (b >= 0xA1 && b <= 0xDF))
            continue;
        if (!isLead(b))
            return false;
        // A lead as the last byte: a block boundary may split a pair, which cutOffEnd accepts.
        if (i + 1 == text.size())
            return cutOffEnd;
        // ++i moves past the trail once it has been checked.
        if (!doubleByte(b, static_cast<unsigned char>(text[++i])))
            return false;
    }
    return true;
}

} // namespace shift_jis
