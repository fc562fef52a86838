#include "geodesy/mesh_corners.h"

#include "core/field_number.h"
#include "geodesy/mesh_code_part.h"

#include <cstdint>
#include <string>

namespace {

struct LevelGeometry {
    int16_t length;          // characters of the part
    std::size_t groupLength; // characters of the latitude group; the rest is the longitude group
    double rowSeconds;       // cell height per unit of the latitude group
    double columnSeconds;    // cell width per unit of the longitude group
};

constexpr LevelGeometry kLevels[] = {
    {4, 2, 2400, 3600}, // 40' x 1°
    {2, 1, 300, 450},   // 5' x 7'30"
    {2, 1, 30, 45},     // 30" x 45"
};

void readGroups(std::string_view field, const LevelGeometry& level, double& latitude, double& longitude)
{
    std::string part;
    bool blank = false;
    meshCodePart(field, level.length, part, blank);
    latitude = readStrictNumber(std::string_view(part).substr(0, level.groupLength));
    longitude = readStrictNumber(std::string_view(part).substr(level.groupLength));
}

} // namespace

void meshCorners(MeshLevel level, std::string_view part1, std::string_view part2, std::string_view part3,
                 MeshCorners& corners)
{
    const std::string_view parts[] = {part1, part2, part3};
    // The south-west corner in seconds, from 0° latitude and 100° longitude.
    double south = 0.0, west = 100.0 * 3600.0, height = 0.0, width = 0.0;
    for (int i = 0; i < static_cast<int>(level); ++i) {
        const LevelGeometry& geometry = kLevels[i];
        double latitude = 0.0, longitude = 0.0;
        readGroups(parts[i], geometry, latitude, longitude);
        south += latitude * geometry.rowSeconds;
        west += longitude * geometry.columnSeconds;
        height = geometry.rowSeconds;
        width = geometry.columnSeconds;
    }
    const double north = south + height;
    const double east = west + width;
    corners.B = {south / 3600.0, north / 3600.0, north / 3600.0, south / 3600.0};
    corners.L = {west / 3600.0, west / 3600.0, east / 3600.0, east / 3600.0};
}
