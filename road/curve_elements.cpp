#include "road/curve_elements.h"

#include "core/checked_math.h"
#include "core/sub_Deg_Rad.h"
#include "core/sub_Hr.h"
#include "road/bas_RD_Curve.h"

#include <cmath>
#include <initializer_list>

namespace {

// The KE of a clothoid of parameter A and length L.
void clothoidEnd(double A, double L, ClothoidElements& c)
{
    c.A = A;
    c.L = L;
    bas_RD_Curve(A, L, c.X, c.Y, c.tau, c.S0);
}

// The shift of the circle of radius R that the clothoid meets at its KE, and
// the abscissa of its centre.
void circleOf(double R, ClothoidElements& c)
{
    c.dR = std::cos(c.tau) * R + c.Y - R;
    c.Xm = c.X - std::sin(c.tau) * R;
}

// The entry clothoid A1 to the radius R (types 2, 3, 5), and W with its shift.
void entryClothoid(double h, double A1, double R, ClothoidCurveElements& e)
{
    clothoidEnd(A1, checked::div(A1 * A1, R), e.entry);
    circleOf(R, e.entry);
    e.R = R;
    e.W = (R + e.entry.dR) * std::tan(h);
}

// Both sides alike (types 2 and 4): the exit clothoid copies the entry one.
void symmetricSides(ClothoidCurveElements& e)
{
    e.entry.TL = e.W + e.entry.Xm;
    e.exit = e.entry;
}

// The curve length, and an overflow for a result beyond the double range (the
// arithmetic that made it would have stopped there).
void finish(ClothoidCurveElements& e)
{
    e.CL = e.exit.L + e.entry.L + e.Lc;
    for (const ClothoidElements* c : {&e.entry, &e.exit})
        for (const double v : {c->A, c->L, c->X, c->Y, c->tau, c->S0, c->dR, c->Xm, c->TL})
            checked::finite(v);
    for (const double v : {e.R, e.W, e.Lc, e.CL})
        checked::finite(v);
}

} // namespace

bool intersectionAngle(double IAdmmss, double& IA)
{
    if (!(IAdmmss >= 0.0 && IAdmmss < 180.0))
        return false;
    IA = dmmssToDegrees(IAdmmss);
    return IA < 180.0;
}

void simpleCurveElements(double IA, double R, SimpleCurveElements& e)
{
    const double ia = sub_Deg_Rad(IA);
    const double h = ia * 0.5;
    e.TL = checked::finite(R * std::tan(h));
    e.CL = checked::finite(R * ia);
    e.SL = checked::finite((checked::div(1.0, std::cos(h)) - 1.0) * R);
}

void standardSymmetricElements(double IA, double A, double R, ClothoidCurveElements& e)
{
    const double ia = sub_Deg_Rad(IA);
    entryClothoid(ia * 0.5, A, R, e);
    symmetricSides(e);
    e.Lc = (ia - 2.0 * e.entry.tau) * R;
    finish(e);
}

void standardAsymmetricElements(double IA, double A1, double R, double A2, ClothoidCurveElements& e)
{
    const double ia = sub_Deg_Rad(IA);
    entryClothoid(ia * 0.5, A1, R, e);
    ClothoidElements& c1 = e.entry;
    ClothoidElements& c2 = e.exit;
    clothoidEnd(A2, checked::div(A2 * A2, R), c2);
    circleOf(R, c2);
    e.W = (R + c2.dR) * std::tan(ia * 0.5);
    const double D = checked::div(c1.dR - c2.dR, std::sin(ia));
    c1.TL = e.W + c1.Xm - std::cos(ia) * D;
    c2.TL = e.W + c2.Xm + D;
    e.Lc = (ia - c1.tau - c2.tau) * R;
    finish(e);
}

void convexSymmetricElements(double IA, double A, ClothoidCurveElements& e)
{
    const double ia = sub_Deg_Rad(IA);
    const double h = ia * 0.5;
    const double L = A * checked::sqrt(2.0 * h); // tau = IA/2
    e.R = checked::div(A * A, L);
    clothoidEnd(A, L, e.entry);
    circleOf(e.R, e.entry);
    e.W = (e.R + e.entry.dR) * std::tan(h);
    symmetricSides(e);
    e.Lc = 0.0;
    finish(e);
}

void convexAsymmetricElements(double IA, double A1, double R, ClothoidCurveElements& e)
{
    const double ia = sub_Deg_Rad(IA);
    entryClothoid(ia * 0.5, A1, R, e);
    ClothoidElements& c1 = e.entry;
    ClothoidElements& c2 = e.exit;
    // The exit clothoid turns by the rest of the angle, to the same radius.
    const double tau2 = ia - c1.tau;
    const double A2 = checked::sqrt(2.0 * tau2) * R;
    clothoidEnd(A2, checked::div(A2 * A2, R), c2);
    c2.tau = tau2;
    circleOf(R, c2);
    // The short tangents U and the end tangents V of both clothoids.
    const double U1 = c1.X - checked::div(c1.Y, std::tan(c1.tau));
    const double U2 = c2.X - checked::div(c2.Y, std::tan(tau2));
    const double V1 = checked::div(c1.Y, std::sin(c1.tau));
    const double V2 = checked::div(c2.Y, std::sin(tau2));
    const double K = checked::div(V2 + V1, std::sin(ia));
    c1.TL = std::sin(tau2) * K + U1;
    c2.TL = std::sin(c1.tau) * K + U2;
    e.W = 0.0;
    e.Lc = 0.0;
    finish(e);
}
