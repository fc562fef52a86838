#include "crossings_by_subdivision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Real = long double;

// Pieces this short (metres) are where the curves cross.
constexpr Real kFinest = 1e-9L;
// Crossings this close (metres) are one.
constexpr Real kSame = 1e-7L;

struct Piece {
    Real from, to;
    ExactPoint a, b;
};

// How far the curve strays from the chord of a piece (metres): it turns by at
// most half a radian along a piece, so by at most length² · curvature / 8;
// twice that is allowed, and the rounding of the points' coordinates.
Real strayOf(const Piece& p, Real curvature)
{
    const Real length = p.to - p.from;
    return length * length * curvature / 4 + 1e-17L * (1 + std::fabs(p.a.X) + std::fabs(p.a.Y));
}

Real cross(Real aX, Real aY, Real bX, Real bY) { return aX * bY - aY * bX; }

// The distance from point p to the segment from a to b.
Real distanceToSegment(const ExactPoint& p, const ExactPoint& a, const ExactPoint& b)
{
    const Real dX = b.X - a.X, dY = b.Y - a.Y;
    const Real squared = dX * dX + dY * dY;
    const Real f = squared > 0 ? std::clamp(((p.X - a.X) * dX + (p.Y - a.Y) * dY) / squared, Real(0), Real(1)) : 0;
    return std::hypot(p.X - a.X - f * dX, p.Y - a.Y - f * dY);
}

// The distance between the chords of two pieces: 0 when they cross.
Real chordDistance(const Piece& p, const Piece& q)
{
    const auto side = [](const ExactPoint& a, const ExactPoint& b, const ExactPoint& c) {
        return cross(b.X - a.X, b.Y - a.Y, c.X - a.X, c.Y - a.Y);
    };
    if (side(p.a, p.b, q.a) * side(p.a, p.b, q.b) <= 0 && side(q.a, q.b, p.a) * side(q.a, q.b, p.b) <= 0)
        return 0;
    return std::min({distanceToSegment(p.a, q.a, q.b), distanceToSegment(p.b, q.a, q.b),
                     distanceToSegment(q.a, p.a, p.b), distanceToSegment(q.b, p.a, p.b)});
}

std::vector<Piece> split(const ExactCurve& c, const Piece& p)
{
    const Real mid = (p.from + p.to) / 2;
    const ExactPoint m = c.at(mid);
    return {{p.from, mid, p.a, m}, {mid, p.to, m, p.b}};
}

// The curve in pieces that each turn by at most half a radian.
std::vector<Piece> firstPieces(const ExactCurve& c)
{
    const int n = std::max(1, static_cast<int>(std::ceil((c.to - c.from) * c.curvature / 0.5L)));
    std::vector<Piece> pieces;
    for (int i = 0; i < n; ++i) {
        const Real from = c.from + (c.to - c.from) * i / n, to = c.from + (c.to - c.from) * (i + 1) / n;
        pieces.push_back({from, to, c.at(from), c.at(to)});
    }
    return pieces;
}

void subdivide(const ExactCurve& a, const Piece& pa, const ExactCurve& b, const Piece& pb,
               std::vector<ExactCrossing>& found)
{
    if (chordDistance(pa, pb) > strayOf(pa, a.curvature) + strayOf(pb, b.curvature))
        return;
    const Real la = pa.to - pa.from, lb = pb.to - pb.from;
    if (la < kFinest && lb < kFinest) {
        const Real p1 = (pa.from + pa.to) / 2, p2 = (pb.from + pb.to) / 2;
        const ExactPoint on1 = a.at(p1);
        for (const ExactCrossing& x : found)
            if (std::hypot(x.on1.X - on1.X, x.on1.Y - on1.Y) < kSame)
                return;
        found.push_back({p1, p2, on1, b.at(p2)});
        return;
    }
    if (la >= lb)
        for (const Piece& half : split(a, pa))
            subdivide(a, half, b, pb, found);
    else
        for (const Piece& half : split(b, pb))
            subdivide(a, pa, b, half, found);
}

} // namespace

ExactCurve exactClothoidCurve(double A, int s, double X0, double Y0, double T, double length)
{
    return {[=](Real L) { return exactClothoidPoint(A, s, X0, Y0, T, static_cast<double>(L)); }, 0, length,
            static_cast<Real>(length) / (static_cast<Real>(A) * A)};
}

ExactCurve exactCircle(double MX, double MY, double MR)
{
    const Real r = MR;
    return {[=](Real p) {
                const Real theta = p / r;
                return ExactPoint{MX + r * std::cos(theta), MY + r * std::sin(theta), 0};
            },
            0, 2 * std::numbers::pi_v<Real> * r, 1 / r};
}

ExactCurve exactLine(double X1, double Y1, double X2, double Y2, double reach)
{
    const Real dX = static_cast<Real>(X2) - X1, dY = static_cast<Real>(Y2) - Y1;
    const Real length = std::hypot(dX, dY);
    return {[=](Real p) { return ExactPoint{X1 + p * dX / length, Y1 + p * dY / length, 0}; }, -static_cast<Real>(reach),
            reach, 0};
}

std::vector<ExactCrossing> crossingsBySubdivision(const ExactCurve& a, const ExactCurve& b)
{
    std::vector<ExactCrossing> found;
    const std::vector<Piece> piecesOfB = firstPieces(b);
    for (const Piece& pa : firstPieces(a))
        for (const Piece& pb : piecesOfB)
            subdivide(a, pa, b, pb, found);
    std::sort(found.begin(), found.end(), [](const ExactCrossing& x, const ExactCrossing& y) { return x.p1 < y.p1; });
    return found;
}
