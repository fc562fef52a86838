// The resection list, the triangle solution and the coordinate area on any
// inputs. Byte 0 chooses the family (mod 3), byte 1 the form of the values:
// even for raw doubles (8 bytes each, any finite value), odd for figures set
// out from whole millimetres (4 bytes each), where the answer is known.
// - resectionList: a RuntimeError (overflow or division by zero), no
//   triangle with no lines, or the lines in their columns without "nan" or
//   "inf"; known points set out from a new point by direction and distance
//   give that point back within 2 mm from every pair of clear shape.
// - solveTriangle: a RuntimeError other than invalid argument (no square root
//   of a negative product), no triangle, or parts with angles in 0..180
//   summing to 180, sides and area of 0 or more; the parts of a triangle set
//   out by its corners are found again by every kind.
// - coordinateArea and boundaryCrosses: the area is finite, the same in
//   either direction and that of exact arithmetic; a crossing is found only
//   where two sides cross in exact integer arithmetic, and always where they
//   clearly do. areaPoints reads any rows of text.
// No input may take 100 ms (fuzz::withinTimeLimit).

#include "cogo/area_points.h"
#include "cogo/boundary_crossing.h"
#include "cogo/coordinate_area.h"
#include "cogo/resection_list.h"
#include "cogo/triangle_solution.h"
#include "core/runtime_error.h"
#include "fuzz/fuzz_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Real = long double;
constexpr Real kDegrees = 57.295779513082320876798154814105170L;

Real wide(double x) { return static_cast<Real>(x); }

// The values of the input, read in turn; 0 when the bytes run out.
class Values {
public:
    Values(const uint8_t* data, size_t size, bool raw) : data_(data), size_(size), raw_(raw) {}

    // A raw double (false when it is not finite), or whole millimetres.
    bool next(double& x)
    {
        if (raw_) {
            uint8_t bytes[8] = {};
            take(bytes, 8);
            std::memcpy(&x, bytes, sizeof x);
            return std::isfinite(x);
        }
        x = static_cast<double>(integer()) / 1000.0;
        return true;
    }
    int32_t integer()
    {
        uint8_t bytes[4] = {};
        take(bytes, 4);
        int32_t n = 0;
        std::memcpy(&n, bytes, sizeof n);
        return n;
    }
    bool empty() const { return size_ == 0; }

private:
    void take(uint8_t* out, size_t n)
    {
        const size_t k = std::min(n, size_);
        std::memcpy(out, data_, k);
        data_ += k;
        size_ -= k;
    }
    const uint8_t* data_;
    size_t size_;
    bool raw_;
};

bool showsNonNumber(const std::string& line)
{
    return line.find("nan") != std::string::npos || line.find("inf") != std::string::npos;
}

// --- Resection ---

void checkResectionLines(const std::vector<std::string>& lines, bool threePoint)
{
    const size_t solutions = threePoint ? 6 : 2;
    FUZZ_CHECK(lines.size() == 4 + solutions + 2, "%zu lines", lines.size());
    for (size_t i = 4; i < 4 + solutions; ++i) {
        // " " + the label (Δ is two bytes) + 13 + 13 + 9 columns.
        FUZZ_CHECK(lines[i].size() == 43 && !showsNonNumber(lines[i]), "line %zu: \"%s\"", i, lines[i].c_str());
    }
    FUZZ_CHECK(lines[4 + solutions].empty(), "no empty line before the mean");
    const std::string& mean = lines.back();
    FUZZ_CHECK(mean.rfind("  平均値", 0) == 0 && mean.size() == 11 + 26 && !showsNonNumber(mean), "mean \"%s\"",
               mean.c_str());
}

void fuzzResection(Values& v, bool raw)
{
    const bool threePoint = v.integer() % 2 == 0;
    std::array<double, 3> X{}, Y{}, A{}, S{};
    double Px = 0, Py = 0;
    if (raw) {
        for (auto* values : {&X, &Y, &A, &S})
            for (double& x : *values)
                if (!v.next(x))
                    return;
    } else {
        // P and the directions and distances to the known points, within 100 km.
        v.next(Px);
        v.next(Py);
        Px = std::fmod(Px, 100000.0);
        Py = std::fmod(Py, 100000.0);
        const double zero = (v.integer() % 3600000) / 10000.0;
        for (size_t i = 0; i < 3; ++i) {
            const double direction = (v.integer() % 3600000) / 10000.0;
            S[i] = 1.0 + std::abs(v.integer() % 10000000) / 1000.0;
            const auto radians = static_cast<double>(wide(direction) / kDegrees);
            X[i] = Px + S[i] * std::cos(radians);
            Y[i] = Py + S[i] * std::sin(radians);
            A[i] = direction - zero;
        }
    }
    std::vector<std::string> lines;
    bool listed = false;
    try {
        listed = resectionList(X, Y, A, S, threePoint, lines);
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == RuntimeError::Overflow || e.number() == RuntimeError::DivisionByZero, "error %d",
                   e.number());
        // A figure set out stops only where two known points fall together.
        const auto together = [&](size_t i, size_t j) { return std::fabs(X[i] - X[j]) + std::fabs(Y[i] - Y[j]) < 1e-13; };
        FUZZ_CHECK(raw || together(0, 2) || (threePoint && (together(0, 1) || together(1, 2))), "exact figure: error %d",
                   e.number());
        return;
    }
    if (!listed) {
        FUZZ_CHECK(lines.empty(), "no triangle, %zu lines", lines.size());
        FUZZ_CHECK(raw, "exact figure refused");
        return;
    }
    checkResectionLines(lines, threePoint);
    if (raw)
        return;
    // The pairs of clear shape give P: every angle of the triangle of P and
    // the two known points at least 2 degrees.
    const auto clear = [&](size_t a, size_t b) {
        const Real ax = wide(X[a]) - wide(Px), ay = wide(Y[a]) - wide(Py);
        const Real bx = wide(X[b]) - wide(Px), by = wide(Y[b]) - wide(Py);
        const Real atP = std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by) * kDegrees;
        const Real ux = wide(X[b]) - wide(X[a]), uy = wide(Y[b]) - wide(Y[a]);
        const Real atA = std::atan2(std::fabs(ux * -ay - uy * -ax), ux * -ax + uy * -ay) * kDegrees;
        return atP > 2 && atA > 2 && 180 - atP - atA > 2;
    };
    const size_t pairs[][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}};
    const size_t two[][2] = {{0, 2}, {2, 0}};
    const size_t count = threePoint ? 6 : 2;
    for (size_t i = 0; i < count; ++i) {
        const size_t* pair = threePoint ? pairs[i] : two[i];
        if (!clear(pair[0], pair[1]))
            continue;
        double x = 0, y = 0;
        std::sscanf(lines[4 + i].c_str() + 8, "%lf %lf", &x, &y);
        FUZZ_CHECK(std::hypot(x - Px, y - Py) < 0.002, "solution %zu (%.3f, %.3f) for P (%.3f, %.3f)", i, x, y, Px,
                   Py);
    }
}

// --- Triangle ---

// Parts in range; the angles of an ordinary triangle (sides from a micrometre
// to a million kilometres, none below a millionth of another, no angle below
// a millionth of a degree) sum to 180. Beyond that the law of cosines has no
// digits left, as in any double arithmetic.
void checkParts(const TriangleParts& t)
{
    for (const double angle : {t.A, t.B, t.C})
        FUZZ_CHECK(angle >= 0 && angle <= 180, "angle %.17g", angle);
    for (const double length : {t.a, t.b, t.c, t.area})
        FUZZ_CHECK(std::isfinite(length) && length >= 0, "length or area %.17g", length);
    const double shortest = std::min({t.a, t.b, t.c}), longest = std::max({t.a, t.b, t.c});
    const bool ordinary = shortest >= 1e-6 && longest <= 1e9 && shortest >= 1e-6 * longest
        && std::min({t.A, t.B, t.C}) >= 1e-6;
    if (ordinary)
        FUZZ_CHECK(std::fabs(t.A + t.B + t.C - 180) < 1e-6, "angles %.17g %.17g %.17g", t.A, t.B, t.C);
}

void fuzzTriangle(Values& v, bool raw)
{
    if (raw) {
        const auto kind = static_cast<int16_t>(1 + std::abs(v.integer() % 3));
        double x[3];
        for (double& value : x)
            if (!v.next(value))
                return;
        TriangleParts t;
        try {
            if (solveTriangle(kind, x[0], x[1], x[2], t))
                checkParts(t);
        } catch (const RuntimeError& e) {
            FUZZ_CHECK(e.number() == RuntimeError::Overflow || e.number() == RuntimeError::DivisionByZero,
                       "kind %d: error %d", kind, e.number());
        }
        return;
    }
    // A triangle set out by its corners (whole millimetres within 2000 km).
    Real corner[3][2];
    for (auto& c : corner)
        for (Real& xy : c)
            xy = v.integer() / 1000.0L;
    const auto side = [&](int i, int j) { return std::hypot(corner[i][0] - corner[j][0], corner[i][1] - corner[j][1]); };
    const auto angleAt = [&](int p, int q, int r) {
        const Real ux = corner[q][0] - corner[p][0], uy = corner[q][1] - corner[p][1];
        const Real vx = corner[r][0] - corner[p][0], vy = corner[r][1] - corner[p][1];
        return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * kDegrees;
    };
    const Real a = side(1, 2), b = side(2, 0), c = side(0, 1);
    const Real A = angleAt(0, 1, 2), B = angleAt(1, 2, 0), C = angleAt(2, 0, 1);
    // Clear triangles only: the laws of cosines and sines lose digits near 0 and 180.
    if (std::min({A, B, C}) < 0.01L || std::min({a, b, c}) < 1)
        return;
    const struct {
        int16_t kind;
        Real v1, v2, v3;
    } kinds[] = {{1, a, b, c}, {2, a, B, c}, {3, a, B, C}};
    for (const auto& k : kinds) {
        TriangleParts t;
        const bool exists = solveTriangle(k.kind, static_cast<double>(k.v1), static_cast<double>(k.v2),
                                          static_cast<double>(k.v3), t);
        FUZZ_CHECK(exists, "kind %d: no triangle", k.kind);
        checkParts(t);
        const Real angles[] = {A - wide(t.A), B - wide(t.B), C - wide(t.C)};
        for (const Real d : angles)
            FUZZ_CHECK(std::fabs(d) < 1e-6L, "kind %d: an angle off by %Lg", k.kind, d);
        const Real sides[] = {(a - wide(t.a)) / a, (b - wide(t.b)) / b, (c - wide(t.c)) / c};
        for (const Real d : sides)
            FUZZ_CHECK(std::fabs(d) < 1e-8L, "kind %d: a side off by %Lg of it", k.kind, d);
    }
}

// --- Area ---

using Exact = __int128;

// The side of the line p -> q on which r lies, exactly: -1, 0 or +1.
int exactSide(const int64_t* p, const int64_t* q, const int64_t* r)
{
    const Exact cross = Exact{q[0] - p[0]} * (r[1] - p[1]) - Exact{q[1] - p[1]} * (r[0] - p[0]);
    return (cross > 0) - (cross < 0);
}

void fuzzArea(Values& v, const uint8_t* rest, size_t restSize, bool raw)
{
    if (raw) {
        // Rows of text: cells separated by tabs, rows by line breaks.
        std::vector<AreaRow> rows;
        std::string cell;
        AreaRow row;
        int column = 0;
        for (size_t i = 0; i < restSize && rows.size() < 200; ++i) {
            const char ch = static_cast<char>(rest[i]);
            if (ch == '\t' || ch == '\n') {
                (column == 0 ? row.name : column == 1 ? row.X : row.Y) = cell;
                cell.clear();
                column = ch == '\t' ? std::min(column + 1, 2) : 0;
                if (ch == '\n') {
                    rows.push_back(row);
                    row = {};
                }
            } else {
                cell += ch;
            }
        }
        std::vector<PlanePoint> points;
        int failing = 0;
        try {
            const AreaCheck check = areaPoints(rows, points, failing);
            if (check == AreaCheck::Passed)
                FUZZ_CHECK(points.size() >= 3, "%zu points passed", points.size());
            if (check == AreaCheck::CoordinateMissing)
                FUZZ_CHECK(failing >= 1 && static_cast<size_t>(failing) <= rows.size(), "row %d", failing);
        } catch (const RuntimeError& e) {
            FUZZ_CHECK(e.number() == RuntimeError::Overflow, "error %d", e.number());
        }
        return;
    }
    // Points in whole millimetres within the grid's range (999 999 m).
    std::vector<PlanePoint> points;
    std::vector<std::array<int64_t, 2>> mm;
    while (!v.empty() && points.size() < 200) {
        const int64_t x = v.integer() % 1000000000, y = v.integer() % 1000000000;
        mm.push_back({x, y});
        points.push_back({static_cast<double>(x) / 1000.0, static_cast<double>(y) / 1000.0});
    }
    const double area = coordinateArea(points);
    std::vector<PlanePoint> back(points.rbegin(), points.rend());
    const size_t n = mm.size();
    // The error allowed: the rounding of the sum of the terms (relative to the
    // first point), and the coordinates' own rounding from millimetres to
    // binary metres (an ulp of the largest coordinate in each difference).
    Exact twice = 0;
    Real terms = 0, differences = 0, largest = 0; // in millimetres
    for (size_t i = 0; i < n && n >= 3; ++i) {
        const int64_t yBefore = mm[(i + n - 1) % n][1], yAfter = mm[(i + 1) % n][1];
        twice += Exact{mm[i][0]} * (yBefore - yAfter);
        const Real dx = std::fabs(Real(mm[i][0] - mm[0][0]));
        terms += dx * (std::fabs(Real(yBefore - mm[0][1])) + std::fabs(Real(yAfter - mm[0][1])));
        differences += std::fabs(Real(yBefore - yAfter)) + 2 * dx;
        largest = std::max({largest, std::fabs(Real(mm[i][0])), std::fabs(Real(mm[i][1]))});
    }
    const Real exact = static_cast<Real>(twice < 0 ? -twice : twice) / 2 / 1e6L;
    const Real tolerance = (1e-13L * terms + 2.5e-16L * largest * differences) / 1e6L + 1e-9L;
    FUZZ_CHECK(std::isfinite(area) && area >= 0, "area %.17g", area);
    const double reversedArea = coordinateArea(back);
    FUZZ_CHECK(std::fabs(wide(area) - wide(reversedArea)) <= 2 * tolerance, "area %.17g reversed %.17g", area,
               reversedArea);
    FUZZ_CHECK(std::fabs(wide(area) - exact) <= tolerance, "area %.17g, exact %.17Lg, tolerance %Lg", area, exact,
               tolerance);

    const bool crosses = boundaryCrosses(points);
    FUZZ_CHECK(crosses == boundaryCrosses(back), "crossing depends on the direction");
    // Sides that cross in exact arithmetic, and those that cross clearly: each
    // end off the other side's line by more than 1e-6 of its farther distance
    // from that side's ends.
    bool exactCross = false, clearCross = false;
    const auto clearSide = [](const int64_t* p, const int64_t* q, const int64_t* r) {
        const Real ux = Real(q[0] - p[0]), uy = Real(q[1] - p[1]), vx = Real(r[0] - p[0]), vy = Real(r[1] - p[1]);
        const Real farther = std::max(std::hypot(vx, vy), std::hypot(Real(r[0] - q[0]), Real(r[1] - q[1])));
        return std::fabs(ux * vy - uy * vx) > 1e-6L * std::hypot(ux, uy) * farther;
    };
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const int64_t *a = mm[i].data(), *b = mm[(i + 1) % n].data(), *c = mm[j].data(),
                          *d = mm[(j + 1) % n].data();
            if (exactSide(a, b, c) * exactSide(a, b, d) < 0 && exactSide(c, d, a) * exactSide(c, d, b) < 0) {
                exactCross = true;
                clearCross = clearCross
                    || (clearSide(a, b, c) && clearSide(a, b, d) && clearSide(c, d, a) && clearSide(c, d, b));
            }
        }
    FUZZ_CHECK(!crosses || exactCross, "a crossing where no sides cross");
    FUZZ_CHECK(crosses || !clearCross, "sides that clearly cross are not found");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int family = data[0] % 3;
    const bool raw = data[1] % 2 == 0;
    fuzz::withinTimeLimit([&] {
        Values v(data + 2, size - 2, raw);
        switch (family) {
        case 0:
            fuzzResection(v, raw);
            break;
        case 1:
            fuzzTriangle(v, raw);
            break;
        default:
            fuzzArea(v, data + 2, size - 2, raw);
            break;
        }
    });
    return 0;
}
