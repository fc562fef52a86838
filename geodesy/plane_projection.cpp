#include "geodesy/plane_projection.h"

#include "core/checked_math.h"
#include "core/constants.h"
#include "core/runtime_error.h"
#include "geodesy/sub_Genten.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

constexpr double K = constants::kDegPerRad;

// Latitude differences (radians) up to which a sine is carried over by Taylor's
// series: 300 km east of the meridian the latitude moves by some 0.0006.
constexpr double kTaylorReach = 0.003;

// W = √(1 − e²·sin²φ) at a latitude of sine s: the radii of curvature are
// N = a / W in the prime vertical and M = a(1 − e²) / W³ in the meridian.
double radiiDenominator(const MeridianArc& arc, double s) { return std::sqrt(1.0 - arc.e2() * (s * s)); }

// The results of the arbitrary system, which projects nothing: zeros and a scale of 1.
void unprojected(double& a, double& b, double& gamma, double& m)
{
    a = 0.0;
    b = 0.0;
    gamma = 0.0;
    m = 1.0;
}

// The results of a point, each an overflow (6) when it left the double range.
void requireFinite(std::initializer_list<double> results)
{
    for (const double result : results)
        if (!std::isfinite(result))
            throw RuntimeError(RuntimeError::Overflow);
}

} // namespace

PlaneProjection::PlaneProjection(int16_t zone)
    : projected_(zone != 0), phi0_(0), lambda0_(0), m0_(1), S0_(0), mu0_(0), guess0_(0), scale2_(0), scale4_(0)
{
    sub_Genten(zone, phi0_, lambda0_, m0_);
    const MeridianArc& arc = MeridianArc::grs80();
    // M·N = a²(1 − e²) / W⁴.
    const double aFactor = arc.a() * arc.a() * (1.0 - arc.e2());
    scale2_ = 1.0 / (2.0 * aFactor * (m0_ * m0_));
    scale4_ = 1.0 / (24.0 * (aFactor * aFactor) * (m0_ * m0_ * m0_ * m0_));
    // The arc as the footpoint's steps evaluate it, so that a northing of 0 is
    // the origin's latitude exactly (at every origin latitude it is the arc of
    // sub_IdoSigo to the last bit).
    const double phi0 = phi0_ / K;
    const double s = std::sin(phi0), c = std::cos(phi0);
    S0_ = arc.length(phi0, 2.0 * s * c, (c - s) * (c + s));
    mu0_ = arc.rectifying(S0_);
    guess0_ = arc.rectifyingToLatitude(mu0_);
}

PlaneProjection PlaneProjection::ofZone(int16_t zone)
{
    static const std::array<PlaneProjection, 19> planeZones = [] {
        return [&]<std::size_t... i>(std::index_sequence<i...>) {
            return std::array<PlaneProjection, 19>{PlaneProjection(static_cast<int16_t>(i + 1))...};
        }(std::make_index_sequence<19>());
    }();
    if (zone >= 1 && zone <= 19)
        return planeZones[static_cast<std::size_t>(zone - 1)];
    return PlaneProjection(zone);
}

double PlaneProjection::scale(double W, double Y) const
{
    const double Y2W4 = (Y * Y) * ((W * W) * (W * W));
    return m0_ * (1.0 + Y2W4 * scale2_ + (Y2W4 * Y2W4) * scale4_);
}

void PlaneProjection::toPlane(double B, double L, double& X, double& Y, double& gamma, double& m) const
{
    if (!projected_)
        return unprojected(X, Y, gamma, m);
    const MeridianArc& arc = MeridianArc::grs80();
    const double phi = B / K;
    const double s = std::sin(phi);
    const double c = std::cos(phi);
    const double W = radiiDenominator(arc, s);
    const double N = arc.a() / W;
    // sin 2φ and cos 2φ called for, as sub_IdoSigo has them: the arc's largest
    // sine term is then the same to the last bit.
    const double S = arc.length(phi);

    const double t = s / c;
    const double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double c2 = c * c, c3 = c2 * c, c4 = c2 * c2, c5 = c4 * c, c6 = c4 * c2, c7 = c6 * c, c8 = c4 * c4;
    const double eta2 = arc.ep2() * c2;
    const double dl = (L - lambda0_) / K;
    const double dl2 = dl * dl, dl3 = dl2 * dl, dl4 = dl2 * dl2, dl5 = dl4 * dl, dl6 = dl4 * dl2, dl7 = dl6 * dl,
                 dl8 = dl4 * dl4;

    X = m0_ * ((S - S0_) + N / 2 * c2 * t * dl2 + N / 24 * c4 * t * (5 - t2 + 9 * eta2 + 4 * (eta2 * eta2)) * dl4 -
               N / 720 * c6 * t * (-61 + 58 * t2 - t4 - 270 * eta2 + 330 * t2 * eta2) * dl6 -
               N / 40320 * c8 * t * (-1385 + 3111 * t2 - 543 * t4 + t6) * dl8);
    Y = m0_ * (N * c * dl - N / 6 * c3 * (-1 + t2 - eta2) * dl3 -
               N / 120 * c5 * (-5 + 18 * t2 - t4 - 14 * eta2 + 58 * t2 * eta2) * dl5 -
               N / 5040 * c7 * (-61 + 479 * t2 - 179 * t4 + t6) * dl7);
    gamma = -K * (c * t * dl + 1.0 / 3 * c3 * t * (1 + 3 * eta2 + 2 * (eta2 * eta2)) * dl3 +
                  1.0 / 15 * c5 * t * (2 - t2) * dl5);
    m = scale(W, Y);
    requireFinite({X, Y, gamma, m});
}

MeridianArc::Latitude PlaneProjection::footpointLatitude(double X) const
{
    // The first guess is Helmert's series taken relative to the origin: exactly
    // the origin's latitude for X = 0, and within 1e-13 of the footpoint
    // elsewhere, so that one step settles it.
    const MeridianArc& arc = MeridianArc::grs80();
    const double arcFromOrigin = X / m0_;
    const double guess = phi0_ / K + (arc.rectifyingToLatitude(mu0_ + arc.rectifying(arcFromOrigin)) - guess0_);
    return arc.footpoint(arcFromOrigin + S0_, guess);
}

double PlaneProjection::footpoint(double X) const { return checked::finite(footpointLatitude(X).phi * K); }

void PlaneProjection::toGeodetic(double X, double Y, double& B, double& L, double& gamma, double& m) const
{
    if (!projected_)
        return unprojected(B, L, gamma, m);
    const MeridianArc& arc = MeridianArc::grs80();
    const MeridianArc::Latitude foot = footpointLatitude(X);
    // The footpoint latitude in degrees, as the series take it; its sine and
    // cosine are those of the footpoint in radians (an ulp away at most).
    const double phi1 = checked::finite(foot.phi * K);
    const double s = foot.sinPhi;
    const double c = foot.cosPhi;
    const double secant = checked::div(1, c);
    const double t = s * secant;
    const double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double eta2 = arc.ep2() * (c * c);
    const double n = radiiDenominator(arc, s) / arc.a(); // 1 / N
    const double n2 = n * n, n3 = n2 * n, n4 = n2 * n2, n5 = n4 * n, n6 = n4 * n2, n7 = n6 * n, n8 = n4 * n4;
    const double y = Y / m0_;
    const double y2 = y * y, y3 = y2 * y, y4 = y2 * y2, y5 = y4 * y, y6 = y4 * y2, y7 = y6 * y, y8 = y4 * y4;

    B = phi1 +
        K * (-1.0 / 2 * n2 * t * (1 + eta2) * y2 +
             1.0 / 24 * n4 * t * (5 + 3 * t2 + 6 * eta2 - 6 * t2 * eta2 - 3 * (eta2 * eta2) - 9 * t2 * (eta2 * eta2)) *
                 y4 -
             1.0 / 720 * n6 * t * (61 + 90 * t2 + 45 * t4 + 107 * eta2 - 162 * t2 * eta2 - 45 * t4 * eta2) * y6 +
             1.0 / 40320 * n8 * t * (1385 + 3633 * t2 + 4095 * t4 + 1575 * t6) * y8);
    L = lambda0_ + K * secant *
                       (n * y - 1.0 / 6 * n3 * (1 + 2 * t2 + eta2) * y3 +
                        1.0 / 120 * n5 * (5 + 28 * t2 + 24 * t4 + 6 * eta2 + 8 * t2 * eta2) * y5 -
                        1.0 / 5040 * n7 * (61 + 662 * t2 + 1320 * t4 + 720 * t6) * y7);
    gamma = -K * (n * t * y - 1.0 / 3 * n3 * t * (1 + t2 - eta2) * y3 +
                  1.0 / 15 * n5 * t * (1 + t2) * (2 + 3 * t2) * y5);
    // The scale factor is taken at the computed latitude and with Y itself. Within
    // a zone the sine of that latitude comes from the footpoint's by Taylor's
    // series to the square of the difference: the error, below its cube over 6,
    // moves the factor by less than 1e-16.
    const double d = B * (1.0 / K) - foot.phi;
    m = scale(radiiDenominator(arc, std::fabs(d) < kTaylorReach ? s + c * d - s * (d * d) / 2 : std::sin(B / K)), Y);
    requireFinite({B, L, gamma, m});
}
