#include "geodesy/reverse_projection_rows.h"

#include "core/checked_math.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEarthRadius = 6370000.0;
constexpr std::size_t kMaxRows = 78;
// Plane distances go in steps of 1 mm: step j is about j mm.
constexpr double kStep = 0.001;
// Step 10 000.000 m, whose row would show 9 999.999 m, the widest distance of the table's 8 columns.
constexpr int64_t kWidestStep = 10000000;
// The closed-form step of a threshold is within a fraction of a step of where the search meets it (the
// rounding of the corrections is some 1e-11 m there, one step adds at least 5e-11 m); the search looks this
// many steps either side of it.
constexpr int64_t kSlack = 4;

// The plane distance of step j as the millimetre search has it: 0.001 added j - 1 times to 0.001 in
// doubles. The sums fall a hair either side of j mm, and where a correction meets its threshold exactly at a
// whole millimetre (as it does for round elevations on this radius) that hair decides the row. From 1/64 up,
// each addition within a binade [2^(e-1), 2^e) adds the same amount, 0.001 rounded to the binade's spacing
// (never a tie there), so the sum goes a binade at a time; below 1/64 and across each binade's end the
// additions are done one by one.
double accumulatedDistance(int64_t j)
{
    double s = kStep;
    for (int64_t done = 1; done < j; ++done) {
        if (s >= 1.0 / 64) {
            int e = 0;
            std::frexp(s, &e);
            const double spacing = std::ldexp(1.0, e - 53);
            const auto increment = static_cast<int64_t>(((s + kStep) - s) / spacing);
            // additions that stay at least one spacing below the binade's end
            const auto room = static_cast<int64_t>((std::ldexp(1.0, e) - s) / spacing) - 1;
            const int64_t n = std::min(j - done, room / increment);
            s += static_cast<double>(n * increment) * spacing;
            done += n;
            if (done == j)
                break;
        }
        s += kStep;
    }
    return s;
}

class Search {
public:
    Search(double H, double Ng, double m) : H_(H), Ng_(Ng), m_(m)
    {
        // Evaluated first, so that m = 0 is the division by zero of the correction itself.
        correctionAt(1);
        perStep_ = kStep * std::fabs(checked::div(H + Ng + kEarthRadius * (1.0 - m), kEarthRadius * m));
    }

    // The ground distance minus the plane distance at step j, computed as the millimetre search does.
    double correctionAt(int64_t j) const
    {
        const double s = accumulatedDistance(j);
        return checked::finite((H_ + kEarthRadius + Ng_) * checked::div(s, m_) / kEarthRadius - s);
    }

    // The first step from `from` on whose correction reaches t in magnitude; past kWidestStep when it lies
    // beyond it (a correction that hardly grows, or none at all).
    int64_t stepReaching(double t, int64_t from) const
    {
        if (perStep_ * static_cast<double>(kWidestStep + kSlack) < t)
            return kWidestStep + 1;
        const auto estimate = static_cast<int64_t>(std::ceil(t / perStep_));
        int64_t j = std::max(from, estimate - kSlack);
        while (j < estimate + kSlack && std::fabs(correctionAt(j)) < t)
            ++j;
        return j;
    }

private:
    double H_, Ng_, m_;
    double perStep_ = 0.0; // growth of the correction's magnitude per step
};

} // namespace

void reverseProjectionRows(double H, double Ng, double m, std::vector<ReverseProjectionRow>& rows)
{
    rows.clear();
    if (std::fabs(H + Ng) < 1.0 && std::fabs(1.0 - m) < 1e-7) {
        rows.push_back({500.0, 0});
        return;
    }
    const Search search(H, Ng, m);
    double threshold = 0.0005;
    int64_t j = 1;
    do {
        j = search.stepReaching(threshold, j);
        // Only the first threshold can lie that far: a row is followed by another only within 500 m, and the
        // next threshold is at most three times as far as the last.
        if (j > kWidestStep) {
            rows.assign(1, {9999.999, 0});
            return;
        }
        const auto millimetres = static_cast<int16_t>(std::floor(1000.0 * threshold));
        rows.push_back({accumulatedDistance(j) - kStep,
                        search.correctionAt(j) > 0.0 ? millimetres : static_cast<int16_t>(-millimetres)});
        threshold += 0.001;
    } while (accumulatedDistance(j) <= 500.0 && rows.size() < kMaxRows);
}
