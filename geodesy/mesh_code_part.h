#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The code part a mesh code field holds: its text cut or padded with blanks on the right to length characters
// (4 for the first level, 2 for the second and third). A part of blanks only becomes all zeros ("0000", "00")
// and blank is set: the screen then writes that part back into the field. Bytes count as characters: a
// character beyond ASCII can never be part of a valid code, and cutting through it still leaves a part that
// the strict reading of its digits refuses, as the whole character would be.
void meshCodePart(std::string_view field, int16_t length, std::string& part, bool& blank);
