#pragma once
// The fields of a line of a point file.
#include "batch/batch_options.h"

#include <string_view>
#include <vector>

// The separator of a file from its first line that holds data: a tab if it
// has one, else a comma if it has one, else runs of blanks.
Separator detectSeparator(std::string_view line);

// The character written between fields (a blank for runs of blanks).
char separatorCharacter(Separator separator);

// Splits line into its fields, each without the blanks around it. Commas and
// tabs separate every field (two in a row enclose an empty one); with commas a
// field in double quotes is one field, commas inside included, and is given
// without its quotes. Runs of blanks (and tabs) separate non-empty fields.
// separator is not Auto.
void splitFields(std::string_view line, Separator separator, std::vector<std::string_view>& fields);

enum class NumberRead { Number, NotANumber, OutOfRange };

// The number a field's text is: an optional sign, digits with at most one
// point, an optional exponent (no blanks inside, no "inf" or "nan"; hex,
// grouping blanks and a decimal comma are not numbers). OutOfRange when it is
// a number beyond the double range or so small that it is lost.
NumberRead readNumber(std::string_view text, double& value);
