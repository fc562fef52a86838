#pragma once
#include <array>
#include <string_view>

enum class MeshLevel { First = 1, Second = 2, Third = 3 };

// The corners of a mesh cell in decimal degrees, in the screen's order: south-west, north-west, north-east,
// south-east.
struct MeshCorners {
    std::array<double, 4> B;
    std::array<double, 4> L;
};

// The cell of a code given as its parts (the fields' texts; each is taken as meshCodePart takes it, so a blank
// part counts as zeros), down to level: the parts below it are not read. Each digit group (characters 1-2 and
// 3-4 of the first part, each character of the others) is read with readStrictNumber: a group that is not a
// number, blanks included (the missing second digit of "4"), raises type mismatch (13) and leaves corners
// unchanged. 5339 is 35°20'-36°00' by 139°-140°; each second-level digit steps 5' or 7'30", each third-level
// digit 30" or 45". Digits beyond the usual ranges (second level 8 or 9) just step further.
void meshCorners(MeshLevel level, std::string_view part1, std::string_view part2, std::string_view part3,
                 MeshCorners& corners);
