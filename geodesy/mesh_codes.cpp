#include "geodesy/mesh_codes.h"

#include "core/runtime_error.h"

#include <cmath>
#include <cstdint>

namespace {

// Angles in whole ten-thousandths of a second.
constexpr int64_t kSecond = 10000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kDegree = 60 * kMinute;

// A typed d.mmss value in ten-thousandths of a second, its digits taken as typed:
// the value to 8 decimals gives degrees, minutes, seconds and four decimals of
// a second. Whole degrees are 16-bit, as in every d.mmss reading.
int64_t dmmssUnits(double v)
{
    if (!(std::fabs(v) < 32768.0))
        throw RuntimeError(RuntimeError::Overflow);
    const auto digits = static_cast<int64_t>(std::nearbyint(std::fabs(v) * 1e8));
    const int64_t units = digits / 100000000 * kDegree + digits / 1000000 % 100 * kMinute + digits % 1000000;
    return v < 0 ? -units : units;
}

// a / b rounded down (b > 0), for points south or west of the ranges too.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

} // namespace

void meshCodes(double Bdmmss, double Ldmmss, MeshCodes& codes)
{
    const int64_t latitude = dmmssUnits(Bdmmss);
    const int64_t longitude = dmmssUnits(Ldmmss);

    const int64_t p = floorDiv(latitude, 40 * kMinute);
    const int64_t inFirstRow = latitude - p * 40 * kMinute;
    const int64_t q = inFirstRow / (5 * kMinute);
    const int64_t r = (inFirstRow - q * 5 * kMinute) / (30 * kSecond);

    const int64_t degrees = floorDiv(longitude, kDegree);
    const int64_t inDegree = longitude - degrees * kDegree;
    const int64_t v = inDegree / (7 * kMinute + 30 * kSecond);
    const int64_t w = (inDegree - v * (7 * kMinute + 30 * kSecond)) / (45 * kSecond);

    codes.first = std::to_string(p) + std::to_string(degrees - 100);
    codes.second = std::to_string(q) + std::to_string(v);
    codes.third = std::to_string(r) + std::to_string(w);
    codes.latitudeRow = p;
    codes.longitudeColumn = degrees - 100;
}
