// The intermediate point (TyukanKeisan) and the perpendicular foot
// (SuisenKeisan) on any element a screen can be given: a kind, a signed radius
// or parameter, a base point with its chainage and its direction typed in
// d.mmss, a chainage and an arbitrary point, all finite. Each ends in well
// under 100 ms with the program's RuntimeError or finite results. An
// intermediate point of a curve has its direction in [0, 360); a straight's is
// the direction typed. A foot found lies at |w| from the arbitrary point,
// square to the element there (on the element: the point of its chainage, or
// at |R| from the centre of a curve); a curve's foot lies from 90° behind the
// BC to 270° ahead of it; a clothoid's has its tangent turned at most 90° from
// the KA's.

#include "core/runtime_error.h"
#include "core/sub_Deg_Rad.h"
#include "core/sub_Hr.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "road/TankyokuTen.h"
#include "road/bas_RD_SuisenKeisan.h"
#include "road/bas_RD_TyukanKeisan.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979;

// The error of double arithmetic on coordinates of this size (metres).
double roundOff(double size) { return 1e-12 * size; }

void checkIntermediatePoint(const KitenYouso& base, double TD)
{
    double dL = 0, X = 0, Y = 0, Tp = 0, Rp = 0;
    try {
        TyukanKeisan(base, TD, dL, X, Y, Tp, Rp);
    } catch (const RuntimeError&) {
        return;
    }
    FUZZ_CHECK(std::isfinite(dL) && std::isfinite(X) && std::isfinite(Y) && std::isfinite(Tp) && std::isfinite(Rp),
               "kind %d R %.17g TD %.17g: %.17g %.17g %.17g %.17g %.17g", static_cast<int>(base.kind), base.R, TD, dL, X,
               Y, Tp, Rp);
    if (base.kind == Youso::Tyokusen)
        FUZZ_CHECK(Tp == base.T, "T %.17g gave %.17g", base.T, Tp);
    else
        FUZZ_CHECK(Tp >= 0 && Tp < 360, "kind %d R %.17g T %.17g dL %.17g: %.17g", static_cast<int>(base.kind), base.R,
                   base.T, dL, Tp);
}

void checkFoot(const KitenYouso& base, double Xp, double Yp)
{
    bool found = false;
    double TD = 0, X = 0, Y = 0, Tp = 0, w = 0;
    try {
        SuisenKeisan(base, Xp, Yp, found, TD, X, Y, Tp, w);
    } catch (const RuntimeError&) {
        return;
    }
    if (!found)
        return;
    const int kind = static_cast<int>(base.kind);
    FUZZ_CHECK(std::isfinite(TD) && std::isfinite(X) && std::isfinite(Y) && std::isfinite(Tp) && std::isfinite(w),
               "kind %d R %.17g point %.17g %.17g: %.17g %.17g %.17g %.17g %.17g", kind, base.R, Xp, Yp, TD, X, Y, Tp, w);
    const double size = std::fabs(base.X) + std::fabs(base.Y) + std::fabs(Xp) + std::fabs(Yp) + std::fabs(base.R)
        + std::fabs(base.TD) + std::fabs(TD);
    const double dX = Xp - X, dY = Yp - Y;
    FUZZ_CHECK(std::fabs(std::hypot(dX, dY) - std::fabs(w)) <= 1e-9 + roundOff(size),
               "kind %d: the point lies %.17g from the foot, w %.17g", kind, std::hypot(dX, dY), w);
    const double t = sub_Deg_Rad(Tp);
    const double along = dX * std::cos(t) + dY * std::sin(t);
    FUZZ_CHECK(std::fabs(along) <= 1e-7 + roundOff(size) * (1 + std::fabs(w)),
               "kind %d R %.17g point %.17g %.17g: the foot is %.17g off square", kind, base.R, Xp, Yp, along);
    // The distance along the element, and what adding the chainage of the
    // base point rounded off it.
    const double dL = TD - base.TD;
    const double dLRoundOff = 1e-15 * (std::fabs(base.TD) + std::fabs(TD));
    if (base.kind == Youso::Tankyoku) {
        double a = 0, CX = 0, CY = 0;
        TankyokuCentre(base.R, base.X, base.Y, base.T, a, CX, CY);
        FUZZ_CHECK(std::fabs(std::hypot(X - CX, Y - CY) - std::fabs(base.R)) <= 1e-9 + roundOff(size),
                   "R %.17g: the foot is %.17g from the centre", base.R, std::hypot(X - CX, Y - CY));
        const double turn = dL / std::fabs(base.R);
        // (A radius among the denormals holds only a few bits of its arc.)
        const double turnRoundOff =
            1e-9 + (dLRoundOff + 2 * std::numeric_limits<double>::denorm_min()) / std::fabs(base.R);
        FUZZ_CHECK(turn > -kPi / 2 - turnRoundOff && turn <= 1.5 * kPi + turnRoundOff,
                   "R %.17g TD %.17g (%.17g, %.17g) T %.17g point %.17g %.17g: the foot lies %.17g rad on", base.R,
                   base.TD, base.X, base.Y, base.T, Xp, Yp, turn);
    } else {
        double x = 0, y = 0, tp = 0;
        elementPoint(base, dL, x, y, tp);
        FUZZ_CHECK(std::fabs(x - X) <= roundOff(size) && std::fabs(y - Y) <= roundOff(size),
                   "kind %d: the foot (%.17g, %.17g) is not the point of its chainage (%.17g, %.17g)", kind, X, Y, x, y);
    }
    if (base.kind == Youso::Kurosoido)
        FUZZ_CHECK(std::fabs(dL) <= std::fabs(base.R) * std::sqrt(kPi) * (1 + 1e-12) + dLRoundOff,
                   "A %.17g: the foot lies %.17g from the KA", base.R, dL);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    KitenYouso base;
    base.kind = static_cast<Youso>(1 + in.byte() % 3);
    double typedT = 0, TD = 0, Xp = 0, Yp = 0;
    if (!in.number(-2000, 2000, base.R) || !in.number(-1e5, 1e5, base.TD) || !in.number(-3e5, 3e5, base.X)
        || !in.number(-3e5, 3e5, base.Y) || !in.number(-720, 720, typedT) || !in.number(-1e5, 1e5, TD)
        || !in.number(-3e5, 3e5, Xp) || !in.number(-3e5, 3e5, Yp))
        return 0;
    for (const double v : {base.R, base.TD, base.X, base.Y, typedT, TD, Xp, Yp})
        if (!std::isfinite(v))
            return 0; // the field-number reading gives finite numbers only
    try {
        base.T = dmmssToDegrees(typedT);
    } catch (const RuntimeError&) {
        return 0; // the screen stops there with its overflow error
    }
    fuzz::withinTimeLimit([&] {
        checkIntermediatePoint(base, TD);
        checkFoot(base, Xp, Yp);
    });
    return 0;
}
