#pragma once
// Angles in the three notations of the batch files, read from a field's text
// and written after a line.
#include "batch/batch_options.h"
#include "batch/calculations.h"

#include <cstdint>
#include <string>
#include <string_view>

enum class AngleRead {
    Read,
    NotANumber,
    NotPlainDigits,          // d.mmss and ddmmss.sssss take digits and a point, no exponent
    MinutesOrSecondsOver59,  // 35.3960 or 353960: minutes and seconds run to 59
    Beyond16Bits,            // d.mmss whole degrees of 32768 or more, which no reading of d.mmss takes
};

// The angle a field's text (trimmed) stands for in notation. d.mmss is read as
// the screens read it (dmmssToDegrees of the field's number); ddmmss.sssss has
// its degrees in the digits before the last four of the whole part; decimal
// degrees stand as they are. Its d.mmss value keeps the digits to 0.0001″.
AngleRead readAngle(std::string_view text, AngleNotation notation, AngleValue& angle);

// Appends degrees in notation with n decimals of a second (decimal degrees with
// n + 4 decimals): 35.391512345 (d.mmss), 353915.12345 (ddmmss.sssss) or
// 35.654200958 for 35°39′15.12345″ with n = 5. Seconds are rounded as the
// screens' angle texts round them (sub_HmsCut), carries included; a minus sign
// stands before an angle that is below zero once rounded. False, appending
// nothing, when the whole degrees leave 16 bits.
bool appendAngle(std::string& out, double degrees, AngleNotation notation, int16_t n);
