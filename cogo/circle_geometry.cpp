#include "cogo/circle_geometry.h"

#include "core/checked_math.h"
#include "core/line_meet.h"
#include "core/sub_Gyaku.h"
#include "core/unit_direction.h"

#include <algorithm>
#include <cmath>

namespace {

// Touching within this fraction of the size of the figure.
constexpr double kTangency = 1e-12;
// A line whose direction changes X by less than this runs at constant X.
constexpr double kConstantX = 1e-10;

struct Vec {
    double X, Y;
};

// The unit vector at 90 degrees anticlockwise from u (direction angle T - 90).
Vec anticlockwise(Vec u) { return {u.Y, -u.X}; }

// a u + b v.
Vec combined(double a, Vec u, double b, Vec v) { return {a * u.X + b * v.X, a * u.Y + b * v.Y}; }

// The point p moved by k along v.
PlanePoint moved(PlanePoint p, Vec v, double k)
{
    return {checked::finite(p.X + k * v.X), checked::finite(p.Y + k * v.Y)};
}

// The length of v, and the unit vector u along it ((0, 0) for no length).
double lengthOf(Vec v, Vec& u)
{
    const double length = checked::finite(std::hypot(v.X, v.Y));
    u = length > 0.0 ? Vec{v.X / length, v.Y / length} : Vec{0.0, 0.0};
    return length;
}

// The distance from a to b, and the unit vector u from a towards b.
double distance(PlanePoint a, PlanePoint b, Vec& u)
{
    return lengthOf({checked::finite(b.X - a.X), checked::finite(b.Y - a.Y)}, u);
}

// sqrt(a b) for a, b >= 0, without forming the product.
double rootOfProduct(double a, double b) { return checked::finite(checked::sqrt(a) * checked::sqrt(b)); }

// sqrt(a^2 - b^2) for a > b >= 0, without forming the squares.
double cathetus(double a, double b) { return rootOfProduct(checked::finite(a - b), checked::finite(a + b)); }

// The line through a along d (any length) cut by the circle of centre c and
// radius R.
void circleLine(PlanePoint c, double R, PlanePoint a, Vec d, double tolerance, PlanePoint& P1, PlanePoint& P2,
                bool& meet)
{
    P1 = P2 = {};
    meet = false;
    // The foot of the perpendicular from the centre; none when d has no length.
    PlanePoint foot;
    bool line = false;
    lineMeet(a.X, a.Y, d.X, d.Y, c.X, c.Y, -d.Y, d.X, foot.X, foot.Y, line);
    if (!line)
        return;
    Vec towardsFoot{};
    const double fromCentre = distance(c, foot, towardsFoot);
    if (fromCentre > R + tolerance)
        return;
    // Half the chord; none where the line touches.
    const double h = R - fromCentre <= tolerance ? 0.0 : cathetus(R, fromCentre);
    Vec u{};
    lengthOf(d, u);
    // P1 has the larger X, or on a line of constant X the smaller Y: the
    // direction of the line decides, not the rounding of the points.
    const bool constantX = std::fabs(d.X) < kConstantX;
    const double towardsP1 = (constantX ? -u.Y : u.X) > 0.0 ? h : -h;
    P1 = moved(foot, u, towardsP1);
    P2 = moved(foot, u, -towardsP1);
    meet = true;
}

} // namespace

double tangencyTolerance(std::initializer_list<double> values)
{
    double size = 0.0;
    for (const double v : values)
        size = std::max(size, std::fabs(v));
    return kTangency * size;
}

void circleLineByPoints(double Xc, double Yc, double R, double Xa, double Ya, double Xb, double Yb, PlanePoint& P1,
                        PlanePoint& P2, bool& meet)
{
    const Vec d{checked::finite(Xb - Xa), checked::finite(Yb - Ya)};
    circleLine({Xc, Yc}, std::fabs(R), {Xa, Ya}, d, tangencyTolerance({Xc, Yc, R, Xa, Ya, Xb, Yb}), P1, P2, meet);
}

void circleLineByDirection(double Xc, double Yc, double R, double Xa, double Ya, double T, PlanePoint& P1,
                           PlanePoint& P2, bool& meet)
{
    Vec d{};
    unitDirection(T, d.X, d.Y);
    circleLine({Xc, Yc}, std::fabs(R), {Xa, Ya}, d, tangencyTolerance({Xc, Yc, R, Xa, Ya}), P1, P2, meet);
}

void tangentsFromPoint(double Xc, double Yc, double R, double Xp, double Yp, PlanePoint& P1, PlanePoint& P2,
                       double& T1, double& T2, double& S, bool& meet)
{
    P1 = P2 = {};
    T1 = T2 = S = 0.0;
    meet = false;
    R = std::fabs(R);
    const PlanePoint p{Xp, Yp};
    Vec u{};
    const double D = distance(p, {Xc, Yc}, u);
    if (D <= R + tangencyTolerance({Xc, Yc, R, Xp, Yp}))
        return;
    S = cathetus(D, R);
    // Each tangent leaves the point at the angle whose sine is R / D from the
    // direction towards the centre, to either side.
    const double cosine = S / D;
    const double sine = R / D;
    const Vec n = anticlockwise(u);
    const Vec t1 = combined(cosine, u, sine, n);
    const Vec t2 = combined(cosine, u, -sine, n);
    P1 = moved(p, t1, S);
    P2 = moved(p, t2, S);
    double length = 0.0;
    sub_Gyaku(t1.X, t1.Y, T1, length);
    sub_Gyaku(t2.X, t2.Y, T2, length);
    meet = true;
}

void circleCircle(double X1, double Y1, double R1, double X2, double Y2, double R2, PlanePoint& P1, PlanePoint& P2,
                  bool& meet)
{
    P1 = P2 = {};
    meet = false;
    R1 = std::fabs(R1);
    R2 = std::fabs(R2);
    const double tolerance = tangencyTolerance({X1, Y1, R1, X2, Y2, R2});
    const PlanePoint m1{X1, Y1};
    Vec u{};
    const double D = distance(m1, {X2, Y2}, u);
    const double sum = checked::finite(R1 + R2);
    const double difference = std::fabs(R1 - R2);
    if (D <= tolerance || D > sum + tolerance || D < difference - tolerance)
        return;
    // The chord through the crossing points meets the line of centres at a
    // from centre 1; the points lie h either side. Touching circles meet on
    // the line of centres, on circle 1 towards circle 2 (or away from it, where
    // circle 1 lies inside circle 2).
    const bool outside = sum - D <= tolerance;
    double a = outside || R1 >= R2 ? R1 : -R1;
    double h = 0.0;
    if (!outside && D - difference > tolerance) {
        // a = (D^2 + R1^2 - R2^2) / 2D and h = sqrt((sum^2 - D^2) (D^2 -
        // difference^2)) / 2D, from factors that the tests above keep clear of zero.
        a = checked::finite(D + (R1 - R2) * checked::finite(sum / D)) / 2.0;
        const double narrow = rootOfProduct(sum - D, D - (R1 - R2));
        const double wide = rootOfProduct(checked::finite(sum + D), checked::finite(D + (R1 - R2)));
        h = checked::finite(narrow * checked::finite(wide / (2.0 * D)));
    }
    const PlanePoint chord = moved(m1, u, a);
    const Vec n = anticlockwise(u);
    P1 = moved(chord, n, h);
    P2 = moved(chord, n, -h);
    meet = true;
}

void commonTangents(double X1, double Y1, double R1, double X2, double Y2, double R2,
                    std::array<PlanePoint, 8>& points, int16_t& n)
{
    points.fill({});
    n = 0;
    R1 = std::fabs(R1);
    R2 = std::fabs(R2);
    const double tolerance = tangencyTolerance({X1, Y1, R1, X2, Y2, R2});
    const PlanePoint m1{X1, Y1}, m2{X2, Y2};
    Vec u{};
    const double D = distance(m1, m2, u);
    const double difference = R1 - R2;
    if (D <= std::fabs(difference) + tolerance)
        return;
    const Vec normal = anticlockwise(u); // direction T0 - 90
    // The outer tangents: sine and cosine of phi.
    const double sinPhi = difference / D;
    const double cosPhi = cathetus(D, std::fabs(difference)) / D;
    const Vec outerA = combined(cosPhi, normal, sinPhi, u);  // T0 - 90 + phi
    const Vec outerB = combined(-cosPhi, normal, sinPhi, u); // T0 + 90 - phi
    points[0] = moved(m1, outerA, R1);
    points[1] = moved(m1, outerB, R1);
    points[2] = moved(m2, outerA, R2);
    points[3] = moved(m2, outerB, R2);
    n = 4;
    const double sum = checked::finite(R1 + R2);
    if (D <= sum + tolerance)
        return;
    // The crossing tangents: sine and cosine of psi.
    const double sinPsi = sum / D;
    const double cosPsi = cathetus(D, sum) / D;
    points[4] = moved(m1, combined(cosPsi, normal, sinPsi, u), R1);   // T0 - 90 + psi
    points[5] = moved(m1, combined(-cosPsi, normal, sinPsi, u), R1);  // T0 + 90 - psi
    points[6] = moved(m2, combined(cosPsi, normal, -sinPsi, u), R2);  // T0 - 90 - psi
    points[7] = moved(m2, combined(-cosPsi, normal, -sinPsi, u), R2); // T0 + 90 + psi
    n = 8;
}
