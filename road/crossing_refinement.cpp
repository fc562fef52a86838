#include "road/crossing_refinement.h"

#include "core/checked_math.h"
#include "core/line_meet.h"
#include "core/point_inverse.h"
#include "core/sub_Deg_Rad.h"
#include "core/sub_Rad_Deg.h"
#include "road/KurosoidoTen.h"
#include "road/direction_within_turn.h"

#include <cmath>

namespace {

constexpr int kSteps = 100;

// p moved by step, or halfway to the end of bracket that the step would pass.
double heldStep(double p, double step, Bracket bracket)
{
    const double moved = p + step;
    if (moved > bracket.hi)
        return p + (bracket.hi - p) / 2.0;
    if (moved < bracket.lo)
        return p + (bracket.lo - p) / 2.0;
    return moved;
}

// The signed distance from point along its tangent to the foot of (X, Y) on
// the tangent (to (X, Y) itself where it lies on the tangent).
double alongTangent(const CurvePoint& point, double X, double Y)
{
    return (X - point.X) * point.dX + (Y - point.Y) * point.dY;
}

} // namespace

CurvePoint ClothoidCurve::at(double p) const
{
    CurvePoint point;
    KurosoidoTen(A_, s_, X0_, Y0_, T_, p, Chord::Unsigned, point.X, point.Y, point.T);
    point.dX = std::cos(sub_Deg_Rad(point.T));
    point.dY = std::sin(sub_Deg_Rad(point.T));
    return point;
}

CurvePoint CircleCurve::at(double p) const
{
    const double theta = checked::div(p, MR_);
    CurvePoint point;
    point.X = checked::finite(MX_ + MR_ * std::cos(theta));
    point.Y = checked::finite(MY_ + MR_ * std::sin(theta));
    // Clockwise round the centre: a quarter turn on from the radius.
    point.dX = -std::sin(theta);
    point.dY = std::cos(theta);
    point.T = directionWithinTurn(sub_Rad_Deg(theta) + 90.0);
    return point;
}

LineCurve::LineCurve(double X1, double Y1, double X2, double Y2) : X1_(X1), Y1_(Y1)
{
    double S = 0.0;
    pointInverse(X1, Y1, X2, Y2, direction_.T, S);
    direction_.dX = checked::div(X2 - X1, S);
    direction_.dY = checked::div(Y2 - Y1, S);
}

CurvePoint LineCurve::at(double p) const
{
    CurvePoint point = direction_;
    point.X = checked::finite(X1_ + p * direction_.dX);
    point.Y = checked::finite(Y1_ + p * direction_.dY);
    return point;
}

double LineCurve::parameterOf(double X, double Y) const { return alongTangent(at(0.0), X, Y); }

Refinement refineCrossing(const CrossingCurve& first, double start1, Bracket bracket1, const CrossingCurve& second,
                          double start2, Bracket bracket2)
{
    Refinement r;
    r.p1 = start1;
    r.p2 = start2;
    for (int step = 1;; ++step) {
        r.first = first.at(r.p1);
        r.second = second.at(r.p2);
        bool meet = false;
        lineMeet(r.first.X, r.first.Y, r.first.dX, r.first.dY, r.second.X, r.second.Y, r.second.dX, r.second.dY,
                 r.X, r.Y, meet);
        if (!meet) {
            // Parallel tangents: the curves touch here, or no step can be taken.
            r.X = r.first.X;
            r.Y = r.first.Y;
            r.d1 = r.d2 = 0.0;
            r.settled = std::hypot(r.second.X - r.first.X, r.second.Y - r.first.Y) < kSettledWithin;
            return r;
        }
        r.d1 = alongTangent(r.first, r.X, r.Y);
        r.d2 = alongTangent(r.second, r.X, r.Y);
        r.settled = std::fabs(r.d1) < kSettledWithin && std::fabs(r.d2) < kSettledWithin;
        if (r.settled || step == kSteps)
            return r;
        r.p1 = heldStep(r.p1, r.d1, bracket1);
        r.p2 = heldStep(r.p2, r.d2, bracket2);
    }
}
