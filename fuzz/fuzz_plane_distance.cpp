// planeDistance of any zone and any four coordinates (bit patterns, infinities
// and NaNs included): it either stops with a run-time error of the program or
// gives finite results, distances of zero or more, a distance on the ellipsoid
// that is the plane distance over a line scale factor between 0.9 and 1.1 for
// points within 1000 km of the origin, and direction angles within
// 0 <= t < 360 wherever the corrections stay below one turn.

#include "core/runtime_error.h"
#include "fuzz/fuzz_check.h"
#include "geodesy/plane_distance.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

bool inRange(double t) { return t >= 0.0 && t < 360.0; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int16_t zone = 0;
    double c[4] = {};
    if (size < sizeof zone + sizeof c)
        return 0;
    std::memcpy(&zone, data, sizeof zone);
    std::memcpy(c, data + sizeof zone, sizeof c);

    double S = -1, t12 = -1, t21 = -1, ellipsoidS = -1;
    try {
        planeDistance(zone, c[0], c[1], c[2], c[3], S, t12, t21, ellipsoidS);
    } catch (const RuntimeError&) {
        return 0;
    }
    FUZZ_CHECK(std::isfinite(S) && std::isfinite(t12) && std::isfinite(t21) && std::isfinite(ellipsoidS),
               "zone %d: S %g t12 %g t21 %g S/k %g", zone, S, t12, t21, ellipsoidS);
    FUZZ_CHECK(S >= 0.0 && ellipsoidS >= 0.0, "zone %d: S %g S/k %g", zone, S, ellipsoidS);

    bool nearOrigin = true;
    for (double v : c)
        nearOrigin = nearOrigin && std::fabs(v) <= 1e6;
    if (nearOrigin) {
        FUZZ_CHECK(S == 0.0 || (ellipsoidS > S / 1.1 && ellipsoidS < S / 0.9), "zone %d: S %.17g S/k %.17g", zone,
                   S, ellipsoidS);
        FUZZ_CHECK(inRange(t12) && inRange(t21), "zone %d: t12 %.17g t21 %.17g", zone, t12, t21);
    }
    return 0;
}
