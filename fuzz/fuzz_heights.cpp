// The heights operations for any values: each gives finite results or stops
// with a run-time error of the program, and its results keep the geometry
// they come from.
//   profile: H = G - Y; on the curve exactly within half the curve length of
//     the IP, no offset off it; the offset has the sign of i1 - i2 and is at
//     most |VCL (i1 - i2)| / 800 (its size at the IP); the radius times the
//     grade change gives back the curve length's size.
//   elevation correction: |x| <= 90, V' = V + x, and both sides agree (to
//     round-off) when the distance meter and the reflector change places.
//   trigonometric height: the horizontal distance and the height difference
//     of the sight make the slope distance; the correction is never negative.
//   composite gradient: alpha + beta + theta = 360 (within 0 < theta < 360),
//     a positive gradient, and the result texts (split gradient, angles)
//     without "nan" or "inf".

#include "core/result_format.h"
#include "core/runtime_error.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "heights/bas_RD_JyudanPlan.h"
#include "heights/composite_gradient.h"
#include "heights/elevation_correction.h"
#include "heights/trigonometric_height.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The text of value in format has no "nan" or "inf"; a value whose whole
// degrees, or split gradient, do not fit their integers stops with overflow.
void checkText(const ResultFormat& format, double value)
{
    try {
        const std::string text = format(value);
        FUZZ_CHECK(text.find("nan") == std::string::npos && text.find("inf") == std::string::npos, "%.17g: %s",
                   value, text.c_str());
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == RuntimeError::Overflow, "%.17g: error %d", value, e.number());
    }
}

void profile(fuzz::Input& in)
{
    double i1 = 0, TD0 = 0, FH0 = 0, i2 = 0, VCL = 0, TD = 0;
    if (!in.number(-20, 20, i1) || !in.number(-1e5, 1e5, TD0) || !in.number(-1e4, 1e4, FH0) ||
        !in.number(-20, 20, i2) || !in.number(-1e3, 1e3, VCL) || !in.number(-1e5, 1e5, TD))
        return;
    JyudanPoint p;
    try {
        JyudanKeisan(i1, TD0, FH0, i2, VCL, TD, p);
    } catch (const RuntimeError&) {
        return;
    }
    const double d = std::fabs(TD - TD0), di = i1 - i2;
    FUZZ_CHECK(std::isfinite(p.G) && std::isfinite(p.Y) && std::isfinite(p.H) && p.H == p.G - p.Y,
               "%.17g %.17g %.17g %.17g %.17g %.17g: G %.17g Y %.17g H %.17g", i1, TD0, FH0, i2, VCL, TD, p.G, p.Y,
               p.H);
    FUZZ_CHECK(p.onCurve == (VCL / 2 - d >= 0) && (p.onCurve || p.Y == 0) && (p.Y == 0 || (p.Y > 0) == (di > 0)),
               "%.17g %.17g %.17g %.17g %.17g %.17g: Y %.17g on %d", i1, TD0, FH0, i2, VCL, TD, p.Y, p.onCurve);
    // (Products of values far below 1e-100 lose their digits to underflow.)
    if (std::isfinite(VCL * std::fabs(di)) && std::fabs(VCL) > 1e-100 && std::fabs(di) > 1e-100)
        FUZZ_CHECK(std::fabs(p.Y) <= std::fabs(VCL * di) / 800 * (1 + 1e-12) + 1e-300, "%.17g %.17g %.17g: Y %.17g",
                   i1, i2, VCL, p.Y);
    double R = 0;
    try {
        JyudanVCR(i1, i2, VCL, R);
    } catch (const RuntimeError&) {
        FUZZ_CHECK(di == 0 || !std::isfinite(VCL * 100 / di), "%.17g %.17g %.17g", i1, i2, VCL);
        return;
    }
    FUZZ_CHECK(R >= 0, "%.17g %.17g %.17g: R %.17g", i1, i2, VCL, R);
    // Unless the quotient leaves the normal range (underflow).
    if (R > 1e-300)
        FUZZ_CHECK(std::fabs(R * std::fabs(di) - std::fabs(VCL) * 100) <= 1e-12 * std::fabs(VCL) * 100,
                   "%.17g %.17g %.17g: R %.17g", i1, i2, VCL, R);
}

void elevation(fuzz::Input& in)
{
    double g = 0, m = 0, D = 0, i = 0, f = 0, V = 0;
    if (!in.number(0, 3, g) || !in.number(0, 3, m) || !in.number(-1e4, 1e4, D) || !in.number(0, 3, i) ||
        !in.number(0, 3, f) || !in.number(-90, 90, V))
        return;
    KouteiSide one, two;
    try {
        KouteiHosei1(g, m, D, i, f, V, one);
    } catch (const RuntimeError&) {
        return;
    }
    FUZZ_CHECK(std::isfinite(one.x) && std::isfinite(one.V) && std::isfinite(one.dh) && std::fabs(one.x) <= 90 &&
                   one.V == V + one.x,
               "%.17g %.17g %.17g %.17g %.17g %.17g: x %.17g V' %.17g dh %.17g", g, m, D, i, f, V, one.x, one.V,
               one.dh);
    checkText(ResultFormat::angleWholeSigned(), one.x);
    checkText(ResultFormat::angleWholeSigned(), one.V);
    checkText(ResultFormat::metres(10, 3, "  "), one.dh);
    // The same sums in another order: equal to round-off where the arc sine
    // is well conditioned and the distance is not far below the heights
    // (their round-off over it).
    const double heights = std::max({std::fabs(g), std::fabs(m), std::fabs(i), std::fabs(f)});
    if (std::fabs(one.x) > 80 || std::fabs(D) > 1e150 || std::fabs(D) < 1e-3 || heights > 1e3)
        return;
    try {
        KouteiHosei2(m, g, D, i, f, V, two);
    } catch (const RuntimeError&) {
        FUZZ_CHECK(false, "%.17g %.17g %.17g %.17g %.17g %.17g: side 2 fails", g, m, D, i, f, V);
    }
    FUZZ_CHECK(std::fabs(two.x - one.x) < 1e-6 && std::fabs(two.dh - one.dh) < 1e-6 * (std::fabs(D) + 1),
               "%.17g %.17g %.17g %.17g %.17g %.17g: x %.17g %.17g dh %.17g %.17g", g, m, D, i, f, V, one.x, two.x,
               one.dh, two.dh);
}

void trigonometric(fuzz::Input& in)
{
    double TD0 = 0, H0 = 0, I = 0, V = 0, D = 0, F = 0;
    if (!in.number(-1e5, 1e5, TD0) || !in.number(-1e4, 1e4, H0) || !in.number(0, 3, I) || !in.number(-90, 90, V) ||
        !in.number(-1e4, 1e4, D) || !in.number(0, 5, F))
        return;
    TrigHeight p;
    try {
        trigonometricHeight(TD0, H0, I, V, D, F, p);
    } catch (const RuntimeError&) {
        return;
    }
    FUZZ_CHECK(std::isfinite(p.S) && std::isfinite(p.dH) && std::isfinite(p.TD2) && std::isfinite(p.H2) && p.Z >= 0,
               "%.17g %.17g %.17g %.17g %.17g %.17g", TD0, H0, I, V, D, F);
    // To the round-off of the sums with the heights.
    if (std::fabs(D) < 1e150 && std::fabs(I) + std::fabs(F) < 1e150) {
        const double rise = p.dH - (I - F);
        FUZZ_CHECK(std::fabs(std::hypot(p.S, rise) - std::fabs(D)) <= 1e-9 * (std::fabs(D) + std::fabs(I) + std::fabs(F)) + 1e-300,
                   "%.17g %.17g %.17g %.17g %.17g %.17g: S %.17g dH %.17g", TD0, H0, I, V, D, F, p.S, p.dH);
    }
}

void composite(fuzz::Input& in)
{
    double theta = 0, i1 = 0, i2 = 0;
    const auto unit = in.byte() % 2 == 0 ? GradientUnit::Angle : GradientUnit::Split;
    if (!in.number(-720, 720, theta) || !in.number(-90, 90, i1) || !in.number(-90, 90, i2))
        return;
    CompositeGradient r;
    try {
        compositeGradient(theta, i1, i2, unit, r);
    } catch (const RuntimeError&) {
        return;
    }
    FUZZ_CHECK(std::isfinite(r.alpha) && std::isfinite(r.beta) && std::isfinite(r.gamma) && r.gamma >= 0,
               "%.17g %.17g %.17g %d: %.17g %.17g %.17g", theta, i1, i2, static_cast<int>(unit), r.alpha, r.beta,
               r.gamma);
    // Away from the faces' degenerate shapes (a vertical or flat face, toe
    // lines nearly in one line) the three angles close the full turn.
    const double a1 = std::fabs(i1), a2 = std::fabs(i2);
    const bool fair = unit == GradientUnit::Split ? std::min(a1, a2) > 1e-3 && std::max(a1, a2) < 1e3
                                                  : std::min(a1, a2) > 0.1 && std::max(a1, a2) < 89.9;
    if (fair && theta > 1 && theta < 359 && std::fabs(theta - 180) > 1)
        FUZZ_CHECK(std::fabs(r.alpha + r.beta + theta - 360) < 1e-6, "%.17g %.17g %.17g %d: %.17g %.17g", theta, i1,
                   i2, static_cast<int>(unit), r.alpha, r.beta);
    const ResultFormat angle = ResultFormat::angleSeconds(3, 4);
    checkText(angle, r.alpha);
    checkText(angle, r.beta);
    checkText(unit == GradientUnit::Angle ? angle : ResultFormat::splitGradient(), r.gamma);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    switch (in.byte() % 4) {
    case 0:
        profile(in);
        break;
    case 1:
        elevation(in);
        break;
    case 2:
        trigonometric(in);
        break;
    default:
        composite(in);
        break;
    }
    return 0;
}
