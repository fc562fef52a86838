/*
 * Evaluates the projection term by term as a reference for the fast operations. meridianArc sums a
 * sine series whose coefficients are rebuilt from e2 on every call. footpoint inverts that arc by
 * iteration from the zone origin. BL_XY and XY_BL evaluate the forward and inverse series about
 * the origin that sub_Genten gives for the zone. All ellipsoid values come from sub_Bessel,
 * latitudes enter in degrees and are divided by K for the trigonometry, and XY_BL depends on
 * footpoint, which depends on meridianArc.
 */
#include "tests/geodesy/literal_projection.h"

#include "core/checked_math.h"
#include "core/constants.h"
#include "core/runtime_error.h"
#include "geodesy/meridian_arc_series.h"
#include "geodesy/sub_Bessel.h"
#include "geodesy/sub_Genten.h"

#include <cmath>

using std::pow;

namespace literal {
namespace {

constexpr double K = constants::kDegPerRad;
using meridian_arc_series::kFactor;

// Wraps sub_Bessel and discards R, which none of the series here use.
void ellipsoid(double latitude, double& N, double& M, double& a, double& e2, double& ep2)
{
    double R = 0;
    sub_Bessel(latitude, N, M, R, a, e2, ep2);
}

// Computes m0·(1 + Y²/(2MNm0²) + Y⁴/(24M²N²m0⁴)) with M and N taken at latitude B in degrees, so Y
// = 0 returns m0 exactly.
double scale(double B, double Y, double m0)
{
    double N = 0, M = 0, a = 0, e2 = 0, ep2 = 0;
    ellipsoid(B, N, M, a, e2, ep2);
    return checked::finite(m0 * (1.0 + pow(Y, 2) / (2.0 * M * N * pow(m0, 2)) +
                                 pow(Y, 4) / (24.0 * pow(M, 2) * pow(N, 2) * pow(m0, 4))));
}

} // namespace

void meridianArc(double phi, double& S)
{
    double N = 0, M = 0, a = 0, e2 = 0, ep2 = 0;
    // Latitude 0 is passed only because a and e2 do not depend on it.
    ellipsoid(0.0, N, M, a, e2, ep2);
    double coefficient[9];
    for (int j = 0; j < 9; ++j) {
        // coefficient[j] is 1 for j = 0 and 0 otherwise, plus Σ kFactor[j][k]·e2^(k+1) over k =
        // 0…7.
        double sum = j == 0 ? 1.0 : 0.0;
        for (int k = 0; k < 8; ++k)
            sum += kFactor[j][k] * pow(e2, k + 1);
        coefficient[j] = sum;
    }
    double series = coefficient[0] * phi;
    // Terms alternate in sign starting with minus, c0·φ − c1/2·sin2φ + c2/4·sin4φ − …, each with
    // its own sine call.
    for (int j = 1; j < 9; ++j) {
        const double term = coefficient[j] / (2.0 * j) * std::sin(2.0 * j * phi);
        series = j % 2 == 1 ? series - term : series + term;
    }
    S = checked::finite(a * (1.0 - e2) * series);
}

void footpoint(int16_t zone, double X, double& phi1)
{
    double phi0 = 0, lambda0 = 0, m0 = 0;
    sub_Genten(zone, phi0, lambda0, m0);
    double N = 0, M = 0, a = 0, e2 = 0, ep2 = 0;
    ellipsoid(0.0, N, M, a, e2, ep2);
    double S0 = 0;
    meridianArc(phi0 / K, S0);
    // Adding the origin's arc S0 turns the northing into the arc from the equator that the
    // footpoint must have.
    const double target = X / m0 + S0;
    double phi = phi0 / K;
    // Newton-type step on S(φ) − target whose denominator adds a term in (S − target) to
    // −2a(1−e2); it stops once a step moves less than 0.000002″, and after 100 steps it throws
    // Overflow, which is how absurd northings end.
    for (int step = 0; step < 100; ++step) {
        double S = 0;
        meridianArc(phi, S);
        const double s = std::sin(phi);
        const double c = std::cos(phi);
        const double w2 = 1.0 - e2 * pow(s, 2);
        const double next = phi + checked::div(2.0 * (S - target) * pow(w2, 1.5),
                                               3.0 * e2 * (S - target) * s * c * std::sqrt(w2) - 2.0 * a * (1.0 - e2));
        if (std::fabs(next - phi) * K * 3600.0 < 0.000002) {
            phi1 = checked::finite(next * K);
            return;
        }
        phi = next;
    }
    throw RuntimeError(RuntimeError::Overflow);
}

void BL_XY(int16_t zone, double B, double L, double& X, double& Y, double& gamma, double& m)
{
    // Zone 0 returns zero coordinates and scale 1 without evaluating any series.
    if (zone == 0) {
        X = Y = gamma = 0.0;
        m = 1.0;
        return;
    }
    double phi0 = 0, lambda0 = 0, m0 = 0;
    sub_Genten(zone, phi0, lambda0, m0);
    double N = 0, M = 0, a = 0, e2 = 0, ep2 = 0;
    ellipsoid(B, N, M, a, e2, ep2);
    const double phi = B / K;
    double S0 = 0, S = 0;
    meridianArc(phi0 / K, S0);
    meridianArc(phi, S);
    const double t = std::tan(phi);
    const double c = std::cos(phi);
    // dl is the longitude difference from the zone meridian in radians; X adds the even powers of
    // dl up to 8 to the arc from the origin, and Y takes the odd powers up to 7.
    const double eta2 = ep2 * pow(c, 2);
    const double dl = (L - lambda0) / K;
    X = checked::finite(
        m0 * ((S - S0) + N / 2 * pow(c, 2) * t * pow(dl, 2) +
              N / 24 * pow(c, 4) * t * (5 - pow(t, 2) + 9 * eta2 + 4 * pow(eta2, 2)) * pow(dl, 4) -
              N / 720 * pow(c, 6) * t * (-61 + 58 * pow(t, 2) - pow(t, 4) - 270 * eta2 + 330 * pow(t, 2) * eta2) *
                  pow(dl, 6) -
              N / 40320 * pow(c, 8) * t * (-1385 + 3111 * pow(t, 2) - 543 * pow(t, 4) + pow(t, 6)) * pow(dl, 8)));
    Y = checked::finite(
        m0 * (N * c * dl - N / 6 * pow(c, 3) * (-1 + pow(t, 2) - eta2) * pow(dl, 3) -
              N / 120 * pow(c, 5) * (-5 + 18 * pow(t, 2) - pow(t, 4) - 14 * eta2 + 58 * pow(t, 2) * eta2) *
                  pow(dl, 5) -
              N / 5040 * pow(c, 7) * (-61 + 479 * pow(t, 2) - 179 * pow(t, 4) + pow(t, 6)) * pow(dl, 7)));
    // Evaluated in radians, turned to degrees by K and negated.
    gamma = checked::finite(-K * (c * t * dl + 1.0 / 3 * pow(c, 3) * t * (1 + 3 * eta2 + 2 * pow(eta2, 2)) * pow(dl, 3) +
                                  1.0 / 15 * pow(c, 5) * t * (2 - pow(t, 2)) * pow(dl, 5)));
    m = scale(B, Y, m0);
}

void XY_BL(int16_t zone, double X, double Y, double& B, double& L, double& gamma, double& m)
{
    if (zone == 0) {
        B = L = gamma = 0.0;
        m = 1.0;
        return;
    }
    double phi0 = 0, lambda0 = 0, m0 = 0;
    sub_Genten(zone, phi0, lambda0, m0);
    double phi1 = 0;
    // phi1 is in degrees; the inverse series are expanded about it, with N1 and the other values
    // taken there.
    footpoint(zone, X, phi1);
    double N1 = 0, M1 = 0, a = 0, e2 = 0, ep2 = 0;
    ellipsoid(phi1, N1, M1, a, e2, ep2);
    const double phi = phi1 / K;
    const double t = std::tan(phi);
    const double c = std::cos(phi);
    const double eta2 = ep2 * pow(c, 2);
    // The terms run in powers of y/N1, since n = 1/N1 and y = Y/m0.
    const double n = 1 / N1;
    const double y = Y / m0;
    B = checked::finite(
        phi1 + K * (-1.0 / 2 * pow(n, 2) * t * (1 + eta2) * pow(y, 2) +
                    1.0 / 24 * pow(n, 4) * t *
                        (5 + 3 * pow(t, 2) + 6 * eta2 - 6 * pow(t, 2) * eta2 - 3 * pow(eta2, 2) -
                         9 * pow(t, 2) * pow(eta2, 2)) * pow(y, 4) -
                    1.0 / 720 * pow(n, 6) * t *
                        (61 + 90 * pow(t, 2) + 45 * pow(t, 4) + 107 * eta2 - 162 * pow(t, 2) * eta2 -
                         45 * pow(t, 4) * eta2) * pow(y, 6) +
                    1.0 / 40320 * pow(n, 8) * t * (1385 + 3633 * pow(t, 2) + 4095 * pow(t, 4) + 1575 * pow(t, 6)) *
                        pow(y, 8)));
    L = checked::finite(
        lambda0 + K * checked::div(1, c) *
                      (n * y - 1.0 / 6 * pow(n, 3) * (1 + 2 * pow(t, 2) + eta2) * pow(y, 3) +
                       1.0 / 120 * pow(n, 5) * (5 + 28 * pow(t, 2) + 24 * pow(t, 4) + 6 * eta2 + 8 * pow(t, 2) * eta2) *
                           pow(y, 5) -
                       1.0 / 5040 * pow(n, 7) * (61 + 662 * pow(t, 2) + 1320 * pow(t, 4) + 720 * pow(t, 6)) *
                           pow(y, 7)));
    gamma = checked::finite(-K * (n * t * y - 1.0 / 3 * pow(n, 3) * t * (1 + pow(t, 2) - eta2) * pow(y, 3) +
                                  1.0 / 15 * pow(n, 5) * t * (1 + pow(t, 2)) * (2 + 3 * pow(t, 2)) * pow(y, 5)));
    // The scale uses the resulting latitude B with the original Y, as BL_XY does.
    m = scale(B, Y, m0);
}

} // namespace literal
