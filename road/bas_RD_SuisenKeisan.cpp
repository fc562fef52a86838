#include "road/bas_RD_SuisenKeisan.h"

#include "core/checked_math.h"
#include "core/constants.h"
#include "core/direction_angle.h"
#include "core/runtime_error.h"
#include "core/sub_Deg_Rad.h"
#include "core/sub_Gyaku.h"
#include "road/TankyokuTen.h"
#include "road/TyokusenTen.h"
#include "road/clothoid_curvature.h"
#include "road/direction_within_turn.h"

#include <cmath>

namespace {

// The foot and the offset of the point from it.
struct Foot {
    double TD, X, Y, Tp, w;
};

// The components of (dX, dY) along the direction T (degrees) and square to it,
// positive to the right of it.
void alongAndAcross(double dX, double dY, double T, double& along, double& across)
{
    const double t = sub_Deg_Rad(T);
    along = checked::finite(dX * std::cos(t) + dY * std::sin(t));
    across = checked::finite(dY * std::cos(t) - dX * std::sin(t));
}

// The projection onto the straight, which runs the same way for a T typed
// with whole turns added or taken off (390 and -330 are 30°).
Foot tyokusenFoot(const KitenYouso& base, double Xp, double Yp)
{
    double along = 0.0, across = 0.0;
    alongAndAcross(checked::finite(Xp - base.X), checked::finite(Yp - base.Y), directionWithinTurn(base.T), along,
                   across);
    Foot foot{};
    TyokusenTen(base.X, base.Y, base.T, along, foot.X, foot.Y, foot.Tp);
    foot.TD = checked::finite(base.TD + along);
    foot.w = across;
    return foot;
}

// The turn from the BC's tangent to the foot's, in (-90°, 270°]: a foot just
// behind the BC lies a little behind it, not almost a circle ahead.
double deflection(double from, double to)
{
    double m = std::fmod(to - from, 360.0);
    if (m <= -90.0)
        m += 360.0;
    else if (m > 270.0)
        m -= 360.0;
    return m;
}

// The foot on the radius through the point; none for a zero radius or a
// point at the centre.
bool tankyokuFoot(const KitenYouso& base, double Xp, double Yp, Foot& foot)
{
    const double R = base.R;
    if (R == 0.0)
        return false;
    double a = 0.0, CX = 0.0, CY = 0.0;
    TankyokuCentre(R, base.X, base.Y, base.T, a, CX, CY);
    double theta = 0.0, d = 0.0;
    sub_Gyaku(checked::finite(Xp - CX), checked::finite(Yp - CY), theta, d);
    if (d == 0.0)
        return false;
    const double r = std::fabs(R);
    foot.Tp = directionAngle(R > 0.0 ? theta + 90.0 : theta + 270.0);
    foot.X = checked::finite(CX + r * std::cos(sub_Deg_Rad(theta)));
    foot.Y = checked::finite(CY + r * std::sin(sub_Deg_Rad(theta)));
    foot.w = checked::finite(R > 0.0 ? r - d : d - r);
    const double m = R > 0.0 ? deflection(base.T, foot.Tp) : deflection(foot.Tp, base.T);
    foot.TD = checked::finite(r * m / constants::kDegPerRad + base.TD);
    return true;
}

// The clothoid point at the signed length L from the KA, and the point's
// offset along its tangent (u: the foot lies ahead when positive) and square
// to it (w, positive to the right).
struct Probe {
    double L, X, Y, Tp, u, w;
};

Probe probe(const KitenYouso& base, double Xp, double Yp, double L)
{
    Probe p{L, 0, 0, 0, 0, 0};
    elementPoint(base, L, p.X, p.Y, p.Tp);
    alongAndAcross(checked::finite(Xp - p.X), checked::finite(Yp - p.Y), p.Tp, p.u, p.w);
    return p;
}

// The foot is settled when the point lies this close to square to the tangent (metres).
constexpr double kSettled = 1e-7;
constexpr int kMaxSteps = 100;

bool strictlyBetween(double x, double a, double b) { return a < b ? a < x && x < b : b < x && x < a; }

// The search for the foot from the KA. It moves towards the side the foot
// lies on (the distance to the point falls that way) with Newton steps that
// take the curvature into account, ΔL = u / (1 - κw), or with the plain step
// u where the point lies beyond the centre of curvature. Once the foot has
// been passed it is held between the last lengths on either side and a step
// that would leave them, or does not halve the step before, bisects them. The
// search stays where the tangent has turned at most 90° from the KA's.
bool kurosoidoFoot(const KitenYouso& base, double Xp, double Yp, Foot& foot)
{
    const double A = base.R;
    const int s = checked::sgn(A);
    Probe p = probe(base, Xp, Yp, 0.0);
    if (std::fabs(p.u) >= kSettled) {
        if (A == 0.0)
            throw RuntimeError(RuntimeError::DivisionByZero);
        const double ahead = p.u > 0.0 ? 1.0 : -1.0;
        double near = 0.0;                                    // u points ahead here
        double far = ahead * std::fabs(A) * std::sqrt(constants::kPi); // tau = 90°
        bool passed = false;                                  // u points back at far
        double lastStep = far;
        for (int step = 0;; ++step) {
            if (step == kMaxSteps || near == far)
                return false;
            const double stiffness = 1.0 - clothoidCurvature(A, s, p.L) * p.w;
            const double newton = stiffness > 0.0 ? p.u / stiffness : p.u;
            double next = p.L + newton;
            if (!strictlyBetween(next, near, far) || (passed && std::fabs(newton) > 0.5 * std::fabs(lastStep)))
                next = passed ? 0.5 * (near + far) : far;
            lastStep = next - p.L;
            p = probe(base, Xp, Yp, next);
            if (std::fabs(p.u) < kSettled)
                break;
            if (p.u * ahead > 0.0) {
                near = p.L;
            } else {
                far = p.L;
                passed = true;
            }
        }
    }
    const double d = std::hypot(Xp - p.X, Yp - p.Y);
    foot = {checked::finite(p.L + base.TD), p.X, p.Y, p.Tp, checked::finite(p.w > 0.0 ? d : -d)};
    return true;
}

} // namespace

void SuisenKeisan(const KitenYouso& base, double Xp, double Yp, bool& found, double& TD, double& X, double& Y,
                  double& Tp, double& w)
{
    Foot foot{};
    switch (base.kind) {
    case Youso::Tyokusen:
        foot = tyokusenFoot(base, Xp, Yp);
        found = true;
        break;
    case Youso::Tankyoku:
        found = tankyokuFoot(base, Xp, Yp, foot);
        break;
    case Youso::Kurosoido:
        found = kurosoidoFoot(base, Xp, Yp, foot);
        break;
    }
    if (found) {
        TD = foot.TD;
        X = foot.X;
        Y = foot.Y;
        Tp = foot.Tp;
        w = foot.w;
    }
}
