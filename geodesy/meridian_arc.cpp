#include "geodesy/meridian_arc.h"

#include "core/checked_math.h"
#include "core/constants.h"
#include "core/runtime_error.h"
#include "geodesy/meridian_arc_series.h"
#include "geodesy/sub_Bessel.h"

#include <cmath>

namespace {

using meridian_arc_series::kFactor;
using meridian_arc_series::kPowers;
using meridian_arc_series::kTerms;

// Halley steps on S(phi) = target. From the projection's first guess one step
// settles; from a zone's origin latitude it takes one to three within the zone,
// and at most seven for any arc up to 600 000 km. Beyond some
// 690 000 km the curvature term of the step's denominator dominates and the iterates
// jump about, settling or not by the accidents of rounding, and from about 1e12 m the
// spacing of doubles near the latitude (in radians) exceeds the tolerance, so the loop
// could never end. Arcs beyond kFarthest are refused outright, so that whether a
// northing has a latitude never depends on rounding; the bound on the steps is a
// second guard.
constexpr double kFarthest = 6e8;
constexpr int kMaxSteps = 100;
constexpr double kToleranceSeconds = 0.000002;

} // namespace

const MeridianArc& MeridianArc::grs80()
{
    static const MeridianArc arc;
    return arc;
}

MeridianArc::MeridianArc()
{
    double N = 0, M = 0, R = 0;
    sub_Bessel(0.0, N, M, R, a_, e2_, ep2_);
    factor_ = a_ * (1.0 - e2_);

    double power[kPowers];
    for (int k = 0; k < kPowers; ++k)
        power[k] = std::pow(e2_, k + 1);
    // Coefficients A (which starts from 1) to I; the empty cells add exact zeros.
    double coefficient[kTerms];
    for (int j = 0; j < kTerms; ++j) {
        double sum = j == 0 ? 1.0 : 0.0;
        for (int k = 0; k < kPowers; ++k)
            sum += kFactor[j][k] * power[k];
        coefficient[j] = sum;
    }
    A_ = coefficient[0];
    perRectifying_ = 1.0 / (factor_ * A_);
    for (int j = 1; j < kTerms; ++j)
        sineTerms_[j - 1] = coefficient[j] / (2.0 * j);

    // The third flattening n = f / (2 − f), from e² = f(2 − f).
    const double root = std::sqrt(1.0 - e2_);
    const double n = (1.0 - root) / (1.0 + root);
    const double n2 = n * n, n3 = n2 * n, n4 = n2 * n2;
    helmert_[0] = 3.0 / 2 * n - 27.0 / 32 * n3;
    helmert_[1] = 21.0 / 16 * n2 - 55.0 / 32 * n4;
    helmert_[2] = 151.0 / 96 * n3;
    helmert_[3] = 1097.0 / 512 * n4;
}

double MeridianArc::rectifyingToLatitude(double mu) const
{
    const double twoCos = 2.0 * std::cos(2.0 * mu);
    double sine = std::sin(2.0 * mu), previous = 0.0, phi = mu;
    for (const double coefficient : helmert_) {
        phi += coefficient * sine;
        const double next = twoCos * sine - previous;
        previous = sine;
        sine = next;
    }
    return phi;
}

double MeridianArc::length(double phi) const
{
    return length(phi, std::sin(2.0 * phi), std::cos(2.0 * phi));
}

double MeridianArc::length(double phi, double sin2phi, double cos2phi) const
{
    // A·φ − (B/2)·sin 2φ + (C/4)·sin 4φ − ... + (I/16)·sin 16φ, left to right.
    double series = A_ * phi;
    const double twoCos = 2.0 * cos2phi;
    double sine = sin2phi, previous = 0.0;
    for (int j = 0; j < kTerms - 1; ++j) {
        const double term = sineTerms_[j] * sine;
        series = j % 2 == 0 ? series - term : series + term;
        const double next = twoCos * sine - previous;
        previous = sine;
        sine = next;
    }
    return checked::finite(factor_ * series);
}

MeridianArc::Latitude MeridianArc::footpoint(double target, double start) const
{
    if (!(std::fabs(target) <= kFarthest))
        throw RuntimeError(RuntimeError::Overflow);
    double phi = start;
    for (int step = 0; step < kMaxSteps; ++step) {
        const double s = std::sin(phi);
        const double c = std::cos(phi);
        const double difference = length(phi, 2.0 * s * c, (c - s) * (c + s)) - target;
        const double w2 = 1.0 - e2_ * (s * s);
        const double w = std::sqrt(w2);
        const double next = phi + checked::div(2.0 * difference * (w2 * w),
                                               3.0 * e2_ * difference * s * c * w - 2.0 * factor_);
        const double moved = next - phi;
        if (std::fabs(moved) * constants::kDegPerRad * 3600.0 < kToleranceSeconds)
            return {next, s + c * moved, c - s * moved};
        phi = next;
    }
    // Reported as overflow, as an arc beyond the range in which this calculation
    // can produce a latitude in double precision.
    throw RuntimeError(RuntimeError::Overflow);
}
