// The centreline geometry and the curve elements on any inputs: every result
// is finite or the computation stops with invalid argument, overflow or
// division by zero. The clothoid lies on the exact clothoid (a quadrature of
// the tests, independent of the program) to 4e-7 of its length within the
// series and to 1e-12 beyond; a chord is never longer than its arc; a curve's
// tangent direction lies in 0 <= T < 360; the signed chord mode mirrors a
// point behind the KA through it and the unsigned one folds it onto the point
// ahead; an arc point lies on its circle. The curve elements of an angle from
// 0 up to a half turn, with positive radius and parameters, give tangent
// lengths of zero or more, and their texts keep their widths.
//
// Input: byte 0 the operation (mod 5: bas_RD_Curve, KurosoidoTen, TankyokuTen,
// elementPoint, the curve elements), byte 1 a choice (turning side and chord
// mode, element kind, curve type), then the values as fuzz/fuzz_input.h reads
// them (angles in degrees, the elements' IA typed in d.mmss).

#include "core/fun_Dbl_Format2.h"
#include "core/runtime_error.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "road/KitenYouso.h"
#include "road/KurosoidoTen.h"
#include "road/TankyokuTen.h"
#include "road/bas_RD_Curve.h"
#include "road/curve_elements.h"
#include "tests/road/exact_clothoid.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace {

using Real = long double;

// A double in the precision of the checks.
Real wide(double x) { return static_cast<Real>(x); }

// What rounding leaves of a figure whose magnitudes add up to figure.
Real roundingOf(Real figure) { return 1e-12L * figure + 1e-300L; }

bool finite(std::initializer_list<double> values)
{
    for (const double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool inTurn(double T) { return T >= 0.0 && T < 360.0; }

void checkClothoid(double A, double L)
{
    double x = 0, y = 0, tau = 0, S0 = 0;
    bas_RD_Curve(A, L, x, y, tau, S0);
    FUZZ_CHECK(finite({x, y, tau, S0}) && tau >= 0 && S0 >= 0, "A %.17g, L %.17g: %g %g %g %g", A, L, x, y, tau,
               S0);
    FUZZ_CHECK(S0 <= std::fabs(L) * (1 + 1e-12), "A %.17g, L %.17g: chord %.17g", A, L, S0);
    FUZZ_CHECK(x * L >= 0 && y * L >= 0, "A %.17g, L %.17g: (%.17g, %.17g) on the wrong side", A, L, x, y);
    // Against the quadrature where it stays quick and the length is a length.
    if (tau > 50.0 || tau < 1e-6 || std::fabs(L) < 1e-3 || std::fabs(L) > 1e6)
        return;
    long double ex = 0, ey = 0;
    exactClothoid(A, L, ex, ey);
    const Real tolerance = (tau <= 2.0 ? 4e-7L : 1e-12L) * wide(std::fabs(L));
    FUZZ_CHECK(std::fabs(wide(x) - ex) <= tolerance && std::fabs(wide(y) - ey) <= tolerance,
               "A %.17g, L %.17g (tau %g): (%.17g, %.17g), exact (%.17Lg, %.17Lg)", A, L, tau, x, y, ex, ey);
}

void checkKurosoidoTen(fuzz::Input& in, uint8_t choice)
{
    double A = 0, X0 = 0, Y0 = 0, T = 0, dL = 0;
    if (!in.number(-1000, 1000, A) || !in.number(-1e5, 1e5, X0) || !in.number(-1e5, 1e5, Y0)
        || !in.number(-720, 720, T) || !in.number(-3000, 3000, dL))
        return;
    const int s = choice % 3 - 1;
    const Chord chord = choice / 3 % 2 == 0 ? Chord::Signed : Chord::Unsigned;
    double X = 0, Y = 0, Tp = 0, Xb = 0, Yb = 0, Tb = 0;
    KurosoidoTen(A, s, X0, Y0, T, dL, chord, X, Y, Tp);
    FUZZ_CHECK(finite({X, Y}) && inTurn(Tp), "KurosoidoTen(%.17g, %d, %.17g): (%g, %g) %.17g", A, s, dL, X, Y, Tp);
    const Real figure = std::fabs(wide(X0)) + std::fabs(wide(Y0)) + std::fabs(wide(dL));
    const Real chordLength = std::hypot(wide(X) - wide(X0), wide(Y) - wide(Y0));
    FUZZ_CHECK(chordLength <= wide(std::fabs(dL)) + roundingOf(figure), "KurosoidoTen(%.17g, %.17g): chord %Lg", A,
               dL, chordLength);
    // The point behind the KA.
    KurosoidoTen(A, s, X0, Y0, T, -dL, chord, Xb, Yb, Tb);
    FUZZ_CHECK(Tb == Tp, "KurosoidoTen(%.17g, %.17g): %.17g behind, %.17g ahead", A, dL, Tb, Tp);
    if (chord == Chord::Unsigned) {
        FUZZ_CHECK(Xb == X && Yb == Y, "KurosoidoTen(%.17g, %.17g) unsigned: (%.17g, %.17g) behind", A, dL, Xb, Yb);
    } else {
        const Real tolerance = roundingOf(figure);
        FUZZ_CHECK(std::fabs((wide(Xb) - wide(X0)) + (wide(X) - wide(X0))) <= tolerance
                       && std::fabs((wide(Yb) - wide(Y0)) + (wide(Y) - wide(Y0))) <= tolerance,
                   "KurosoidoTen(%.17g, %.17g) signed: (%.17g, %.17g) not the mirror of (%.17g, %.17g)", A, dL, Xb,
                   Yb, X, Y);
    }
}

void checkTankyokuTen(fuzz::Input& in)
{
    double R = 0, X0 = 0, Y0 = 0, T = 0, dL = 0;
    if (!in.number(-5000, 5000, R) || !in.number(-1e5, 1e5, X0) || !in.number(-1e5, 1e5, Y0)
        || !in.number(-720, 720, T) || !in.number(-1e5, 1e5, dL))
        return;
    double X = 0, Y = 0, Tp = 0, a = 0, CX = 0, CY = 0;
    TankyokuTen(R, X0, Y0, T, dL, X, Y, Tp);
    FUZZ_CHECK(finite({X, Y}) && inTurn(Tp), "TankyokuTen(%.17g, %.17g): (%g, %g) %.17g", R, dL, X, Y, Tp);
    TankyokuCentre(R, X0, Y0, T, a, CX, CY);
    const Real figure = std::fabs(wide(X0)) + std::fabs(wide(Y0)) + 2 * std::fabs(wide(R));
    const Real offCircle = std::hypot(wide(X) - wide(CX), wide(Y) - wide(CY)) - wide(std::fabs(R));
    FUZZ_CHECK(std::fabs(offCircle) <= roundingOf(figure), "TankyokuTen(%.17g, %.17g): %Lg off its circle", R, dL,
               offCircle);
}

void checkElementPoint(fuzz::Input& in, uint8_t choice)
{
    KitenYouso base;
    base.kind = static_cast<Youso>(choice % 3 + 1);
    double dL = 0;
    if (!in.number(-5000, 5000, base.R) || !in.number(-1e5, 1e5, base.X) || !in.number(-1e5, 1e5, base.Y)
        || !in.number(-720, 720, base.T) || !in.number(-3000, 3000, dL))
        return;
    double X = 0, Y = 0, Tp = 0;
    elementPoint(base, dL, X, Y, Tp);
    FUZZ_CHECK(finite({X, Y, Tp}), "elementPoint kind %d, R %.17g, dL %.17g: (%g, %g) %g", choice % 3 + 1, base.R,
               dL, X, Y, Tp);
    FUZZ_CHECK(base.kind == Youso::Tyokusen ? Tp == base.T : inTurn(Tp), "elementPoint kind %d: T %.17g, Tp %.17g",
               choice % 3 + 1, base.T, Tp);
}

// The texts of the result windows keep their widths.
void checkTexts(std::initializer_list<double> values, int16_t width)
{
    for (const double v : values)
        FUZZ_CHECK(fun_Dbl_Format2(v, width, 4).size() == static_cast<std::size_t>(width), "text of %.17g", v);
}

void checkElements(fuzz::Input& in, uint8_t choice)
{
    double typed = 0, A1 = 0, R = 0, A2 = 0, IA = 0;
    if (!in.number(-200, 200, typed) || !in.number(-1000, 1000, A1) || !in.number(-5000, 5000, R)
        || !in.number(-1000, 1000, A2))
        return;
    if (!intersectionAngle(typed, IA))
        return;
    FUZZ_CHECK(IA >= 0.0 && IA < 180.0, "intersectionAngle(%.17g) = %.17g", typed, IA);
    const int type = choice % 5 + 1;
    const bool positive = R > 0 && A1 > 0 && A2 > 0;
    if (type == 1) {
        SimpleCurveElements e{};
        simpleCurveElements(IA, R, e);
        FUZZ_CHECK(finite({e.TL, e.CL, e.SL}), "type 1 IA %.17g R %.17g", IA, R);
        FUZZ_CHECK(!(R > 0) || (e.TL >= 0 && e.CL >= 0 && e.SL >= 0), "type 1 IA %.17g R %.17g: %g %g %g", IA, R,
                   e.TL, e.CL, e.SL);
        checkTexts({e.TL, e.CL, e.SL, R}, 11);
        return;
    }
    ClothoidCurveElements e{};
    switch (type) {
    case 2:
        standardSymmetricElements(IA, A1, R, e);
        break;
    case 3:
        standardAsymmetricElements(IA, A1, R, A2, e);
        break;
    case 4:
        convexSymmetricElements(IA, A1, e);
        break;
    default:
        convexAsymmetricElements(IA, A1, R, e);
        break;
    }
    const ClothoidElements &a = e.entry, &b = e.exit;
    FUZZ_CHECK(finite({a.L, a.X, a.Y, a.dR, a.Xm, a.TL, a.S0, b.L, b.X, b.Y, b.dR, b.Xm, b.TL, b.S0, e.R, e.W, e.Lc,
                       e.CL}),
               "type %d IA %.17g A1 %.17g R %.17g A2 %.17g", type, IA, A1, R, A2);
    // A convex symmetric curve turns by its angle in its two clothoids alone.
    if (type == 4 && positive)
        FUZZ_CHECK(a.TL >= 0 && e.W >= 0, "type 4 IA %.17g A %.17g: TL %g, W %g", IA, A1, a.TL, e.W);
    checkTexts({e.R}, 11);
    checkTexts({a.L, a.X, a.Y, a.dR, a.Xm, a.TL, a.S0, a.A, b.L, b.X, b.Y, b.dR, b.Xm, b.TL, b.S0, b.A, e.W, e.Lc,
                e.CL},
               9);
}

void checkInput(const uint8_t* data, size_t size)
{
    const int op = data[0] % 5;
    const uint8_t choice = data[1];
    fuzz::Input in(data + 2, size - 2);
    try {
        switch (op) {
        case 0: {
            double A = 0, L = 0;
            if (in.number(-1000, 1000, A) && in.number(-5000, 5000, L))
                checkClothoid(A, L);
            break;
        }
        case 1:
            checkKurosoidoTen(in, choice);
            break;
        case 2:
            checkTankyokuTen(in);
            break;
        case 3:
            checkElementPoint(in, choice);
            break;
        default:
            checkElements(in, choice);
            break;
        }
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == RuntimeError::InvalidArgument || e.number() == RuntimeError::Overflow
                       || e.number() == RuntimeError::DivisionByZero,
                   "operation %d raises %d", op, e.number());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= 2)
        fuzz::withinTimeLimit([data, size] { checkInput(data, size); });
    return 0;
}
