#include "road/bas_RD_CloKoutenKeisan.h"

#include "core/angle_text.h"
#include "core/checked_math.h"
#include "core/fun_Dbl_Format.h"
#include "core/point_inverse.h"
#include "core/sub_Deg_Rad.h"
#include "core/sub_Hr.h"
#include "road/KurosoidoTen.h"
#include "road/chord_search.h"
#include "road/crossing_refinement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

constexpr int kChords = PointTable::kChords;
// A straight line's parameter goes anywhere.
constexpr Bracket kWholeLine = {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};

const char* title(CloKoutenKind kind)
{
    switch (kind) {
    case CloKoutenKind::Tyokusen:
        return "ｸﾛｿｲﾄﾞ曲線と直線の交点計算";
    case CloKoutenKind::En:
        return "ｸﾛｿｲﾄﾞ曲線と円の交点計算";
    case CloKoutenKind::Kurosoido:
        break;
    }
    return "ｸﾛｿｲﾄﾞ曲線1とｸﾛｿｲﾄﾞ曲線2の交点計算";
}

// A clothoid as a column of the table gives it, from its KA to its KE.
struct Clothoid {
    double A, X0, Y0, T; // metres; T in degrees
    int s;               // the turning side: the sign of the radius at the KE
    double length;       // A² / |R| (metres)

    explicit Clothoid(const std::array<double, 5>& rows)
        : A(rows[0]), X0(rows[1]), Y0(rows[2]), T(dmmssToDegrees(rows[3])), s(checked::sgn(rows[4])),
          length(checked::div(checked::finite(rows[0] * rows[0]), std::fabs(rows[4])))
    {
    }
    PointTable table() const { return CloTenretsu(A, X0, Y0, T, length / kChords, s); }
    ClothoidCurve curve() const { return ClothoidCurve(A, s, X0, Y0, T); }
};

// The place along the table's chord c (a length or an arc, metres) of the
// foot of (X, Y) on the chord, within the chord.
double alongChord(const PointTable& table, int c, double X, double Y)
{
    const TablePoint& a = table[c];
    const TablePoint& b = table[c + 1];
    const double dX = b.X - a.X, dY = b.Y - a.Y;
    const double squared = dX * dX + dY * dY;
    const double f = squared > 0.0 ? std::clamp(((X - a.X) * dX + (Y - a.Y) * dY) / squared, 0.0, 1.0) : 0.0;
    return a.L + f * (b.L - a.L);
}

// The lengths of clothoid 1 where crossing n of those starting at starts may
// settle: the whole clothoid, but only up to halfway to where another crossing
// starts, so that two crossings are never refined onto one intersection.
Bracket shareOfClothoid(const std::vector<double>& starts, std::size_t n, double length)
{
    Bracket share = {0.0, length};
    for (std::size_t m = 0; m < starts.size(); ++m) {
        const double halfway = (starts[n] + starts[m]) / 2.0;
        if (starts[m] < starts[n])
            share.lo = std::max(share.lo, halfway);
        else if (m != n)
            share.hi = std::min(share.hi, halfway);
    }
    return share;
}

// True when a refinement that did not settle is held at the KA or the KE of a
// clothoid (0 or length) by a step that points out of it: the curves meet on
// the clothoid continued beyond that end, which is no intersection.
bool heldBeyondAnEnd(double p, double step, double length)
{
    return (p <= kSettledWithin && step <= -kSettledWithin)
           || (p >= length - kSettledWithin && step >= kSettledWithin);
}

// A clothoid of a column shorter than a micrometre, or of parameter 0.
bool tooShort(const std::array<double, 5>& rows)
{
    const double A = rows[0], R = std::fabs(rows[4]);
    return A == 0.0 || (R > 0.0 && A * A / R < 1e-6);
}

std::string solutionHeading(int16_t n) { return std::string(" 交点（").append(std::to_string(n)).append(")"); }

// The crossings of the chords of outer (a circle's or clothoid 2's table) with
// those of Q, outer chord by outer chord.
void searchTable(const PointTable& outer, const PointTable& Q, CrossingList& crossings,
                 const CloKoutenProgress& progress)
{
    for (int W = 0; W < kChords; ++W) {
        if (progress)
            progress(static_cast<int16_t>(W + 1));
        TenretsuKousa(W, outer, Q, crossings);
    }
}

// Refines crossing x from the foot of its chord crossing on each curve, clothoid
// 1 held in share; outer is the second element's table (none for a straight).
// A clothoid's parameter is held within its KA and KE, a circle's within one
// turn. Nothing when the curves meet only beyond an end of a clothoid.
std::optional<Refinement> refine(CloKoutenKind kind, const CloKoutenTable& table, const Clothoid& first,
                                 const PointTable& Q, const PointTable* outer, const Crossing& x, Bracket share)
{
    const ClothoidCurve clothoid = first.curve();
    const double start = alongChord(Q, x.k, x.X, x.Y);
    const std::array<double, 5>& rows = table.second;
    Refinement r;
    std::optional<double> length2;
    switch (kind) {
    case CloKoutenKind::Tyokusen: {
        const LineCurve line(rows[0], rows[1], rows[2], rows[3]);
        r = refineCrossing(clothoid, start, share, line, line.parameterOf(x.X, x.Y), kWholeLine);
        break;
    }
    case CloKoutenKind::En: {
        const double arc = alongChord(*outer, x.j, x.X, x.Y), halfTurn = std::numbers::pi * rows[2];
        r = refineCrossing(clothoid, start, share, CircleCurve(rows[0], rows[1], rows[2]), arc,
                           {arc - halfTurn, arc + halfTurn});
        break;
    }
    case CloKoutenKind::Kurosoido: {
        const Clothoid second(rows);
        length2 = second.length;
        r = refineCrossing(clothoid, start, share, second.curve(), alongChord(*outer, x.j, x.X, x.Y),
                           {0.0, second.length});
        break;
    }
    }
    if (!r.settled
        && (heldBeyondAnEnd(r.p1, r.d1, first.length) || (length2 && heldBeyondAnEnd(r.p2, r.d2, *length2))))
        return std::nullopt;
    return r;
}

// Adds the lines of refinement r of kind, solution n.
void listRefinement(CloKoutenKind kind, const CloKoutenTable& table, const Refinement& r, int16_t n,
                    int16_t decimals, std::vector<std::string>& lines)
{
    if (!r.settled) {
        lines.push_back(solutionHeading(n));
        lines.push_back("交点の計算が収束しませんでした。");
        lines.push_back("");
        return;
    }
    const std::array<double, 5>& rows = table.second;
    switch (kind) {
    case CloKoutenKind::Tyokusen: {
        double T = 0.0, dP1 = 0.0, dP2 = 0.0;
        pointInverse(r.X, r.Y, rows[0], rows[1], T, dP1);
        pointInverse(r.X, r.Y, rows[2], rows[3], T, dP2);
        KoutenKekka(kind, n, r.p1, r.first.X, r.first.Y, r.first.T, dP1, dP2, decimals, lines);
        break;
    }
    case CloKoutenKind::En:
        KoutenKekka(kind, n, r.p1, r.first.X, r.first.Y, r.first.T, 0.0, 0.0, decimals, lines);
        break;
    case CloKoutenKind::Kurosoido:
        KoutenKekka(kind, n, r.p1, r.first.X, r.first.Y, r.first.T, 1.0, 0.0, decimals, lines);
        KoutenKekka(kind, n, r.p2, r.second.X, r.second.Y, r.second.T, 2.0, 0.0, decimals, lines);
        break;
    }
}

// True when settled r lies within the distance of one intersection of a
// settled refinement among found.
bool foundAlready(const Refinement& r, const std::vector<Refinement>& found)
{
    return r.settled && std::ranges::any_of(found, [&r](const Refinement& f) {
               return f.settled && std::hypot(f.first.X - r.first.X, f.first.Y - r.first.Y) < CrossingList::kSamePoint;
           });
}

} // namespace

CloKoutenFault CloKoutenInputFault(CloKoutenKind kind, const CloKoutenTable& table)
{
    const std::array<double, 5>& second = table.second;
    if (tooShort(table.clothoid))
        return CloKoutenFault::Parameter1;
    switch (kind) {
    case CloKoutenKind::Tyokusen:
        // Points as near as the plane inverse takes for one.
        if (std::fabs(second[2] - second[0]) + std::fabs(second[3] - second[1]) < 1e-13)
            return CloKoutenFault::SamePoints;
        break;
    case CloKoutenKind::En:
        if (!(second[2] > 0.0))
            return CloKoutenFault::Radius;
        break;
    case CloKoutenKind::Kurosoido:
        if (tooShort(second))
            return CloKoutenFault::Parameter2;
        break;
    }
    return CloKoutenFault::None;
}

PointTable CloTenretsu(double A, double X0, double Y0, double T, double step, int s)
{
    std::array<TablePoint, PointTable::kPoints> points;
    points[0] = {X0, Y0, 0.0};
    double L = step;
    for (std::size_t i = 1; i < points.size(); ++i) {
        TablePoint& p = points[i];
        double Tp = 0.0;
        KurosoidoTen(A, s, X0, Y0, T, L, Chord::Unsigned, p.X, p.Y, Tp);
        p.L = L;
        L = L + step;
    }
    return PointTable(points);
}

PointTable EnTenretsu(double MX, double MY, double MR)
{
    const double step = sub_Deg_Rad(360.0 / kChords);
    std::array<TablePoint, PointTable::kPoints> points;
    double theta = step;
    for (std::size_t i = 1; i < points.size(); ++i) {
        points[i] = {checked::finite(MX + MR * std::cos(theta)), checked::finite(MY + MR * std::sin(theta)),
                     theta * MR};
        theta = theta + step;
    }
    points[0] = {points[kChords].X, points[kChords].Y, 0.0};
    return PointTable(points);
}

void CloKoutenKeisan(CloKoutenKind kind, const CloKoutenTable& table, int16_t decimals,
                     std::vector<std::string>& lines, const CloKoutenProgress& progress)
{
    lines.clear();
    const Clothoid first(table.clothoid);
    const PointTable Q = first.table();
    lines.push_back("");
    lines.push_back(title(kind));
    lines.push_back("");

    const std::array<double, 5>& rows = table.second;
    CrossingList crossings;
    std::optional<PointTable> outer;
    switch (kind) {
    case CloKoutenKind::Tyokusen:
        TyokusenKousa(rows[0], rows[1], rows[2], rows[3], Q, crossings);
        break;
    case CloKoutenKind::En:
        outer = EnTenretsu(rows[0], rows[1], rows[2]);
        searchTable(*outer, Q, crossings, progress);
        break;
    case CloKoutenKind::Kurosoido:
        outer = Clothoid(rows).table();
        searchTable(*outer, Q, crossings, progress);
        break;
    }
    std::vector<double> starts;
    for (int n = 0; n < crossings.size(); ++n)
        starts.push_back(alongChord(Q, crossings[n].k, crossings[n].X, crossings[n].Y));
    std::vector<Refinement> found;
    for (std::size_t n = 0; n < starts.size(); ++n) {
        const std::optional<Refinement> r = refine(kind, table, first, Q, outer ? &*outer : nullptr,
                                                   crossings[static_cast<int>(n)], shareOfClothoid(starts, n, first.length));
        if (r && !foundAlready(*r, found))
            found.push_back(*r);
    }
    if (found.empty()) {
        lines.push_back("交点は存在しませんでした。");
        return;
    }
    int listed = 0;
    for (std::size_t n = 0; n < found.size(); ++n) {
        listRefinement(kind, table, found[n], static_cast<int16_t>(n + 1), decimals, lines);
        listed += found[n].settled ? 1 : 0;
    }
    if (listed > 0) {
        lines.push_back(std::string(" ").append(std::to_string(listed)).append("点計算されました。"));
        lines.push_back("");
    }
}

void KoutenKekka(CloKoutenKind kind, int16_t n, double L, double X, double Y, double T, double third, double fourth,
                 int16_t decimals, std::vector<std::string>& lines)
{
    const auto F = [decimals](double v) { return fun_Dbl_Format(v, static_cast<int16_t>(decimals + 13), decimals); };
    if (kind == CloKoutenKind::Kurosoido) {
        const int clothoid = third == 2.0 ? 2 : 1;
        if (clothoid == 1)
            lines.push_back(solutionHeading(n));
        lines.push_back(std::string("   ｸﾛｿｲﾄﾞ曲線").append(std::to_string(clothoid)).append("               m"));
    } else {
        lines.push_back(solutionHeading(n) + "                    m");
    }
    lines.push_back("     緩和曲線長 =" + F(L));
    lines.push_back("     交点座標Ｘ =" + F(X));
    lines.push_back("     交点座標Ｙ =" + F(Y));
    lines.push_back("     接線方向角 =" + angleTextSeconds(T, decimals, 4));
    if (kind == CloKoutenKind::Tyokusen) {
        lines.push_back("                             m");
        lines.push_back("     Ｐ１～距離 =" + F(third));
        lines.push_back("     Ｐ２～距離 =" + F(fourth));
    }
    lines.push_back("");
}
