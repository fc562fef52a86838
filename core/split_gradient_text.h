#pragma once
// The split-gradient notation of a gradient given as the horizontal run per
// unit rise: 割, 分 and 厘 (the units, tenths and hundredths) and three
// further digits, "1割 5分 4厘 032" for 1.54032. Below 1 the 割 part is left
// out: 0.54 is "5分 4厘 000".

#include <string>

// x rounded to five decimals (sub_Marume) and then split into its digits, so
// that 2.089999457 is "2割 0分 9厘 000". A negative x is written as its
// magnitude after "-". A magnitude of 2^31 or more raises overflow.
std::string splitGradientText(double x);
