#pragma once
// The Shift_JIS table of Windows code page 932, which Japanese survey programs
// write: the UTF-16 unit of each double-byte code, generated from a reference
// codec (batch/tools/shift_jis_table.py).
#include <cstddef>
#include <cstdint>

namespace shift_jis_table {

// Lead bytes 0x81-0x9F and 0xE0-0xFC, trail bytes 0x40-0xFC.
inline constexpr int kLeads = 60;
inline constexpr int kTrails = 0xFD - 0x40;

// kDoubleByte[lead index × kTrails + trail − 0x40]: the character, 0 where the
// pair is none.
extern const uint16_t kDoubleByte[kLeads * kTrails];

// Codes that read as a character written with another code (the NEC and IBM
// duplicates of code page 932).
extern const std::size_t kNotPreferredCount;
extern const uint16_t kNotPreferred[];

// Characters written but never read back as themselves, with their codes.
struct EncodeOnly {
    uint16_t unit, code;
};
extern const std::size_t kEncodeOnlyCount;
extern const EncodeOnly kEncodeOnly[];

} // namespace shift_jis_table
