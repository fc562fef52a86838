// Geocentric coordinates both ways for any doubles. The inverse finds a latitude
// in [-90, 90], a longitude in [-180, 180] signed as Y < 0 is (0 on the axis), a finite height, and the forward
// conversion of them gives the point back (the centre aside); it reports no
// latitude only for coordinates beyond 1e30 m or not finite. The forward
// conversion gives finite coordinates or overflow (6).

#include "core/runtime_error.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "geodesy/geocentric_from_geodetic.h"
#include "geodesy/geodetic_from_geocentric.h"

#include <algorithm>
#include <cmath>

namespace {

void checkInverse(double X, double Y, double Z)
{
    double B = 0, L = 0, H = 0;
    if (geodeticFromGeocentric(X, Y, Z, B, L, H) == GeodeticLatitude::NotFound) {
        FUZZ_CHECK(!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z) ||
                       std::max({std::fabs(X), std::fabs(Y), std::fabs(Z)}) >= 1e30,
                   "%.17g %.17g %.17g", X, Y, Z);
        return;
    }
    FUZZ_CHECK(B >= -90 && B <= 90 && L >= -180 && L <= 180 && (std::signbit(L) == (Y < 0) || std::hypot(X, Y) < 1e-10) && std::isfinite(H),
               "%.17g %.17g %.17g: %.17g %.17g %.17g", X, Y, Z, B, L, H);
    const double size = std::max({std::fabs(X), std::fabs(Y), std::fabs(Z)});
    if (size > 1e15 || (std::hypot(X, Y) < 1e-10 && Z == 0)) // the centre shows zeros, as empty fields do
        return;
    double x = 0, y = 0, z = 0;
    geocentricFromGeodetic(B, L, H, x, y, z);
    // Round-off of the height (relative to the distance from the centre) and
    // of the angles scaled by it.
    const double tolerance = 1e-6 + 1e-13 * (size + std::fabs(H));
    FUZZ_CHECK(std::fabs(x - X) < tolerance && std::fabs(y - Y) < tolerance && std::fabs(z - Z) < tolerance,
               "%.17g %.17g %.17g: %.17g %.17g %.17g back %.17g %.17g %.17g", X, Y, Z, B, L, H, x, y, z);
}

void checkForward(double B, double L, double H)
{
    double X = 0, Y = 0, Z = 0;
    try {
        geocentricFromGeodetic(B, L, H, X, Y, Z);
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == RuntimeError::Overflow, "%.17g %.17g %.17g: error %d", B, L, H, e.number());
        return;
    }
    FUZZ_CHECK(std::isfinite(X) && std::isfinite(Y) && std::isfinite(Z), "%.17g %.17g %.17g", B, L, H);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    double a = 0, b = 0, c = 0;
    if (in.byte() % 2 == 0) {
        if (in.number(-7e6, 7e6, a) && in.number(-7e6, 7e6, b) && in.number(-7e6, 7e6, c))
            checkInverse(a, b, c);
    } else if (in.number(-90, 90, a) && in.number(-180, 180, b) && in.number(-10000, 10000, c)) {
        checkForward(a, b, c);
    }
    return 0;
}
