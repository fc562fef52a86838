#pragma once
#include <string>
#include <vector>

// The reverse projection table as the result list shows it, line by line: the header, one line per row of
// reverseProjectionRows (two blanks, the distance in 8 columns with 3 decimals, six blanks, the correction in
// mm right-aligned in 3 with "+" before a positive one) and the closing line. Errors as reverseProjectionRows.
void reverseProjectionTable(double H, double Ng, double m, std::vector<std::string>& lines);
