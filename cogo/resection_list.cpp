#include "cogo/resection_list.h"

#include "cogo/sub_KumiawaseKeisan.h"
#include "core/fun_Dbl_Format2.h"
#include "core/point_inverse.h"
#include "core/sub_Marume.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace {

// Field data of near-collinear points miss a triangle by rounding; beyond a
// millimetre the distances are wrong.
constexpr double kTriangleTolerance = 0.001;

// The pairs of known points, numbered from 0, with the direction and distance
// from the first to the second: 1-2, 2-3, 3-1.
enum Pair { P12, P23, P31 };
constexpr std::size_t kPairFrom[] = {0, 1, 2};
constexpr std::size_t kPairTo[] = {1, 2, 0};
// The angles at P between the readings: 1-2, 2-3, 1-3.
enum AngleAtP { A12, A23, A13 };

// One single solution: the station Ka and the other known point Kb, the pair
// whose direction is taken (reversed: plus 180), the angle at P and the side.
struct Combination {
    const char* label;
    std::size_t station, other;
    Pair pair;
    bool reversed;
    AngleAtP angle;
    int16_t sign;
};

constexpr Combination kThreePoint[] = {
    {"Δ2,1,P", 0, 1, P12, false, A12, +1}, {"Δ3,1,P", 0, 2, P31, true, A13, +1},
    {"Δ1,2,P", 1, 0, P12, true, A12, -1},  {"Δ3,2,P", 1, 2, P23, false, A23, +1},
    {"Δ1,3,P", 2, 0, P31, false, A13, -1}, {"Δ2,3,P", 2, 1, P23, true, A23, -1},
};
// The second known point of the two-point method is the third of the fields.
constexpr Combination kTwoPoint[] = {
    {"Δ2,1,P", 0, 2, P31, true, A13, +1},
    {"Δ1,2,P", 2, 0, P31, false, A13, -1},
};

double withinOneTurn(double degrees)
{
    const double reduced = std::fmod(degrees, 360.0);
    return reduced < 0.0 ? reduced + 360.0 : reduced;
}

double positive(double angle) { return angle < 0.0 ? angle + 360.0 : angle; }

// The direction reversed: T + 180, less 360 only above 360 (360 itself stays).
double reverseDirection(double T)
{
    const double t = T + 180.0;
    return t > 360.0 ? t - 360.0 : t;
}

bool formsTriangle(double D, double Sa, double Sb)
{
    const double longest = std::max({D, Sa, Sb});
    return Sa > 0.0 && Sb > 0.0 && longest - (D + Sa + Sb - longest) <= kTriangleTolerance;
}

std::string plain(double x, int16_t width) { return fun_Dbl_Format2(x, width, 3); }

} // namespace

bool resectionList(const std::array<double, 3>& X, const std::array<double, 3>& Y,
                   const std::array<double, 3>& readings, const std::array<double, 3>& distances, bool threePoint,
                   std::vector<std::string>& lines)
{
    lines.clear();
    double T[3] = {}, D[3] = {};
    for (const Pair p : {P12, P23, P31})
        pointInverse(X[kPairFrom[p]], Y[kPairFrom[p]], X[kPairTo[p]], Y[kPairTo[p]], T[p], D[p]);
    std::array<double, 3> A{};
    std::transform(readings.begin(), readings.end(), A.begin(), withinOneTurn);
    const double angleAtP[] = {positive(A[1] - A[0]), positive(A[2] - A[1]), positive(A[2] - A[0])};

    struct Solution {
        const char* label;
        double X, Y;
    };
    std::vector<Solution> solutions;
    const auto combinations = threePoint ? std::span<const Combination>(kThreePoint) : std::span<const Combination>(kTwoPoint);
    for (const Combination& c : combinations) {
        const double Sa = distances[c.station];
        const double Sb = distances[c.other];
        Solution s{c.label, 0.0, 0.0};
        sub_KumiawaseKeisan(X[c.station], Y[c.station],
                            c.reversed ? reverseDirection(T[c.pair]) : T[c.pair], D[c.pair], Sa, Sb,
                            angleAtP[c.angle], c.sign, s.X, s.Y);
        if (!formsTriangle(D[c.pair], Sa, Sb))
            return false;
        solutions.push_back(s);
    }
    double meanX = 0.0, meanY = 0.0;
    for (const Solution& s : solutions) {
        meanX += s.X;
        meanY += s.Y;
    }
    const auto n = static_cast<double>(solutions.size());
    sub_Marume(meanX / n, 3, meanX);
    sub_Marume(meanY / n, 3, meanY);

    lines = {" 後方交会法", "", "  組合せ       Ｘ           Ｙ        残差", "                 m            m        m"};
    for (const Solution& s : solutions) {
        const double r = std::sqrt((s.Y - meanY) * (s.Y - meanY) + (s.X - meanX) * (s.X - meanX));
        lines.push_back(std::string(" ") + s.label + plain(s.X, 13) + plain(s.Y, 13) + plain(r, 9));
    }
    lines.emplace_back();
    lines.push_back("  平均値" + plain(meanX, 13) + plain(meanY, 13));
    return true;
}
