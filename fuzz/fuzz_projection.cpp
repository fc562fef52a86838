// Both directions of the plane rectangular projection for any zone number and
// any latitude/longitude or northing/easting text: every result is finite or
// the computation stops with overflow or division by zero; the scale factor is
// never below the zone's central scale; the result texts the screen shows take
// their place. Near a zone's central meridian a point projected and projected
// back comes home to a tenth of a millimetre.
//
// Input: bytes 0-1 the zone (16-bit, little-endian), byte 2 the direction (even
// latitude/longitude to plane, odd plane to latitude/longitude), then the two
// field texts separated by '|', read as the screens read them; latitude and
// longitude are typed in d.mmss.

#include "core/angle_text.h"
#include "core/constants.h"
#include "core/field_number.h"
#include "core/runtime_error.h"
#include "core/sub_Hr.h"
#include "fuzz/fuzz_check.h"
#include "geodesy/sub_BL_XY.h"
#include "geodesy/sub_Genten.h"
#include "geodesy/sub_XY_BL.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

struct Result {
    double a, b, gamma, m;
};

bool allFinite(const Result& r)
{
    return std::isfinite(r.a) && std::isfinite(r.b) && std::isfinite(r.gamma) && std::isfinite(r.m);
}

void checkResult(const char* what, int16_t zone, double in1, double in2, const Result& r)
{
    FUZZ_CHECK(allFinite(r), "%s zone %d (%.17g, %.17g): %g %g %g %g", what, zone, in1, in2, r.a, r.b, r.gamma,
               r.m);
    double phi0 = 0, lambda0 = 0, m0 = 0;
    sub_Genten(zone, phi0, lambda0, m0);
    FUZZ_CHECK(r.m >= m0, "%s zone %d (%.17g, %.17g): scale %.17g below %.17g", what, zone, in1, in2, r.m, m0);
}

void checkErrorNumber(const char* what, int16_t zone, double in1, double in2, const RuntimeError& e)
{
    FUZZ_CHECK(e.number() == RuntimeError::Overflow || e.number() == RuntimeError::DivisionByZero,
               "%s zone %d (%.17g, %.17g) raises %d", what, zone, in1, in2, e.number());
}

// The texts of the latitude/longitude screen's results; only overflow of whole
// degrees may stop them.
void checkAngleTexts(const Result& r)
{
    for (const double angle : {r.a, r.b}) {
        try {
            (void)angleTextSeconds(angle, 5);
        } catch (const RuntimeError& e) {
            FUZZ_CHECK(e.number() == RuntimeError::Overflow, "angleTextSeconds(%.17g) raises %d", angle, e.number());
        }
    }
    try {
        (void)angleTextSecondsSigned(r.gamma, 2, r.gamma >= 0.0 ? '+' : '-');
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == RuntimeError::Overflow, "angleTextSecondsSigned(%.17g) raises %d", r.gamma,
                   e.number());
    }
}

// Within 1.5° of the central meridian of a plane rectangular zone, between
// 80° south and north, the series agree with each other to a tenth of a millimetre.
void checkRoundTrip(int16_t zone, double B, double L, const Result& xy)
{
    double phi0 = 0, lambda0 = 0, m0 = 0;
    sub_Genten(zone, phi0, lambda0, m0);
    if (zone < 1 || zone > 19 || std::fabs(B) > 80.0 || std::fabs(L - lambda0) > 1.5)
        return;
    Result bl{};
    sub_XY_BL(zone, xy.a, xy.b, bl.a, bl.b, bl.gamma, bl.m);
    const double metresPerDegree = 111000.0;
    FUZZ_CHECK(std::fabs(bl.a - B) * metresPerDegree < 1e-4
                   && std::fabs(bl.b - L) * metresPerDegree * std::cos(B / constants::kDegPerRad) < 1e-4,
               "zone %d (%.17g, %.17g) comes back as (%.17g, %.17g)", zone, B, L, bl.a, bl.b);
}

void checkInput(const uint8_t* data, size_t size)
{
    const auto zone = static_cast<int16_t>(data[0] | data[1] << 8);
    const bool toPlane = data[2] % 2 == 0;
    const std::string_view fields(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::size_t bar = fields.find('|');
    const std::string_view first = fields.substr(0, bar);
    const std::string_view second = bar == std::string_view::npos ? std::string_view() : fields.substr(bar + 1);

    double in1 = 0.0, in2 = 0.0;
    try {
        in1 = readFieldNumber(first);
        in2 = readFieldNumber(second);
        if (toPlane) {
            in1 = dmmssToDegrees(in1);
            in2 = dmmssToDegrees(in2);
        }
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == RuntimeError::Overflow, "reading the fields raises %d", e.number());
        return;
    }

    Result r{};
    try {
        if (toPlane)
            sub_BL_XY(zone, in1, in2, r.a, r.b, r.gamma, r.m);
        else
            sub_XY_BL(zone, in1, in2, r.a, r.b, r.gamma, r.m);
    } catch (const RuntimeError& e) {
        checkErrorNumber(toPlane ? "sub_BL_XY" : "sub_XY_BL", zone, in1, in2, e);
        return;
    }
    checkResult(toPlane ? "sub_BL_XY" : "sub_XY_BL", zone, in1, in2, r);
    if (toPlane)
        checkRoundTrip(zone, in1, in2, r);
    else
        checkAngleTexts(r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= 3)
        fuzz::withinTimeLimit([data, size] { checkInput(data, size); });
    return 0;
}
