// Shift_JIS as Windows writes it, against the C library's CP932 converter, and
// the encoding of a file found from its first bytes.
#include "batch/shift_jis.h"
#include "batch/text_encoding.h"
#include "batch/utf8.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <string>

namespace {

// text converted by iconv, or "(error)".
std::string iconvText(const std::string& text, const char* from, const char* to)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return "(no converter)";
    // UTF-8 needs at most four bytes per character and CP932 at most two, so four output bytes per
    // input byte, plus four, is always enough room for either direction used here.
    std::string in = text, out(text.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    // On success iconv advances both pointers and lowers both counts as it converts. On an invalid
    // or incomplete sequence it returns (size_t)-1, so a lone lead byte or an unmapped pair both
    // become "(error)".
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1))
        return "(error)";
    // The unused tail is trimmed. For example, a two-byte code gets a 12-byte buffer; if it
    // converts to three UTF-8 bytes, outLeft is 9 and out keeps 3.
    out.resize(out.size() - outLeft);
    return out;
}

// Every double-byte code: our reading agrees with the C library's, one code
// at a time so that a disagreement names its code; and every character read
// is written back with the code the C library writes.
TEST(ShiftJis, EveryDoubleByteCodeAsTheCLibraryConvertsIt)
{
    int characters = 0;
    // Lead bytes run 0x81–0x9F and 0xE0–0xFC. The bytes between are skipped because they stand
    // alone, as the half-width katakana case in the next test shows.
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        // Every trail byte from 0x40 to 0xFC is tried. Pairs the library rejects take the error
        // branch, where toUtf8 must reject them too.
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string reference = iconvText(code, "CP932", "UTF-8");
            std::string ours;
            const bool read = shift_jis::toUtf8(code, ours);
            if (reference == "(error)") {
                // The lead and trail are printed in hex with no separator, so lead 0x81 and trail
                // 0x40 show as "8140".
                EXPECT_FALSE(read) << std::hex << lead << trail;
                continue;
            }
            ++characters;
            // ASSERT stops at the first disagreement, so a broken table reports one code rather
            // than thousands.
            ASSERT_TRUE(read) << std::hex << lead << trail;
            ASSERT_EQ(ours, reference) << std::hex << lead << trail;
            std::string back;
            ASSERT_TRUE(shift_jis::fromUtf8(ours, back));
            // The round trip is checked against the library's own UTF-8 to CP932 conversion, not
            // against the code first read. Where several codes read as the same character, the
            // writer must pick the one the library picks.
            EXPECT_EQ(back, iconvText(ours, "UTF-8", "CP932")) << std::hex << lead << trail;
        }
    }
    // This is a floor rather than an exact count, since the exact number of characters depends on
    // the library's table.
    EXPECT_GT(characters, 9000);
}

TEST(ShiftJis, SingleBytesAndFaults)
{
    struct Case {
        const char* name;
        std::string sjis;
        std::string utf8;
        bool whole;
    } const cases[] = {
        {"ASCII and a backslash", "P-1\\", "P-1\\", true},
        {"half-width katakana", "\xBA\xDE\xDD", "ｺﾞﾝ", true},
        {"kanji", "\x91\xAA\x97\xCA", "測量", true},
        {"a lead byte at the end", "A\x91", "A\uFFFD", false},
        {"a lead byte before ASCII keeps the ASCII", "\x91,1", "\uFFFD,1", false},
        {"a byte that starts nothing", "\xFD", "\uFFFD", false},
    };
    for (const Case& c : cases) {
        std::string utf8;
        // toUtf8 fills the output even when it returns false, putting U+FFFD for each byte it
        // cannot read. A comma is below 0x40, so it is not taken as a trail byte and survives.
        EXPECT_EQ(shift_jis::toUtf8(c.sjis, utf8), c.whole) << c.name;
        EXPECT_EQ(utf8, c.utf8) << c.name;
    }
    std::string sjis;
    // fromUtf8 also keeps going after a failure: it writes the characters before the emoji and a
    // '?' for the one with no code.
    EXPECT_FALSE(shift_jis::fromUtf8("点😀", sjis)); // no code for the emoji
    EXPECT_EQ(sjis, "\x93\x5F?");
    sjis.clear();
    EXPECT_TRUE(shift_jis::fromUtf8("〜−", sjis)); // the JIS forms of the wave dash and minus
    EXPECT_EQ(sjis, "\x81\x60\x81\x7C");
}

TEST(Utf8, ValidAndCutOff)
{
    EXPECT_TRUE(utf8::isUtf8("点名 P1"));
    EXPECT_FALSE(utf8::isUtf8("\x91\xAA")); // Shift_JIS
    EXPECT_FALSE(utf8::isUtf8("\xC0\x80"));  // an overlong zero
    EXPECT_FALSE(utf8::isUtf8("\xED\xA0\x80")); // a surrogate
    // "測量" is six UTF-8 bytes, three per character, so the first four bytes are one whole
    // character and one byte of the next.
    const std::string cut = std::string("測量").substr(0, 4);
    EXPECT_FALSE(utf8::isUtf8(cut));
    // The second argument tolerates a sequence cut off at the very end only. Appending "a" puts
    // the cut sequence mid-text, so it fails again.
    EXPECT_TRUE(utf8::isUtf8(cut, true));
    EXPECT_FALSE(utf8::isUtf8(cut + "a", true));
}

TEST(FileEncoding, FoundFromTheFirstBytes)
{
    struct Case {
        const char* name;
        std::string head;
        EncodingChoice choice;
        TextEncoding asciiMeans;
        TextEncoding encoding;
        bool byteOrderMark;
    } const cases[] = {
        {"byte order mark", "\xEF\xBB\xBFP1,35,139", EncodingChoice::ShiftJis, TextEncoding::ShiftJis,
         TextEncoding::Utf8, true},
        {"UTF-8 names", "測点1,35,139", EncodingChoice::Auto, TextEncoding::ShiftJis, TextEncoding::Utf8, false},
        {"Shift_JIS names", "\x91\xAA\x93\x5F" ",35,139", EncodingChoice::Auto, TextEncoding::Utf8,
         TextEncoding::ShiftJis, false},
        {"plain ASCII as the default says", "P1,35,139", EncodingChoice::Auto, TextEncoding::ShiftJis,
         TextEncoding::ShiftJis, false},
        {"chosen", "測点1,35,139", EncodingChoice::ShiftJis, TextEncoding::Utf8, TextEncoding::ShiftJis, false},
    };
    for (const Case& c : cases) {
        // As the cases show, a byte order mark decides even against an explicit choice. With Auto,
        // non-ASCII UTF-8 reads as UTF-8, other non-ASCII reads as Shift_JIS, and pure ASCII takes
        // asciiMeans. An explicit choice without a mark overrides the content.
        const FileEncoding found = detectEncoding(c.head, c.choice, c.asciiMeans);
        EXPECT_EQ(found.encoding, c.encoding) << c.name;
        EXPECT_EQ(found.byteOrderMark, c.byteOrderMark) << c.name;
    }
}

} // namespace
