#pragma once
#include <cstdint>
#include <string>

// The three parts of a regional mesh code, as the screen shows them.
struct MeshCodes {
    std::string first;  // latitude part (whole part of 1.5 x latitude) then longitude part (degrees - 100)
    std::string second; // 5' row then 7'30" column in the first-level cell, "00" to "77"
    std::string third;  // 30" row then 45" column in the second-level cell, "00" to "99"
    // The two numbers of the first level: a code of four digits needs both of two digits (6°40′ to 66°40′ north,
    // 100° to 199°59′ east); other points give codes that read back as another cell.
    int64_t latitudeRow;     // whole part of 1.5 x latitude
    int64_t longitudeColumn; // whole degrees of longitude - 100
};

// The codes of the cell holding a point, from the typed d.mmss values (minutes and seconds not checked against
// 60, so 139.6000 is 140°00'). Every digit is worked out in whole ten-thousandths of a second from the typed
// digits, so a cell holds its south and west edges exactly: 35.4030 / 139.4545 is in 5339-46-11. The parts are
// plain integer texts without padding (0 / 100 gives "00"). Meant for points that pass checkMeshPoint; other
// values give the same arithmetic's digits, and 32768 or more in magnitude raises overflow.
void meshCodes(double Bdmmss, double Ldmmss, MeshCodes& codes);
