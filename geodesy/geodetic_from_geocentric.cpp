#include "geodesy/geodetic_from_geocentric.h"

#include "core/constants.h"
#include "geodesy/sub_Bessel.h"

#include <algorithm>
#include <cmath>

namespace {

// A point within this distance of the polar axis is taken to be on it.
constexpr double kOnAxis = 1e-10;
// A point near the centre with q = (1 - e²)(Z/a)² below this (|Z| below some 1e-94 m) is taken to be in the
// equatorial plane: the general form loses its digits there as e⁴pq underflows (from about 1e-147 m), while
// the foot of the normal has reached its limit in the plane long before.
constexpr double kInPlane = 1e-200;

struct Ellipsoid {
    double a, e2, e4;
};

// The latitude phi (radians) and height h of a point off the polar axis, at distance P from it. Vermeille
// (J. Geodesy 85, 2011) turns the quartic of the foot of the normal into a cubic resolvent, whose one root u
// needed here is taken in closed form. With p, q the point's scaled squares and r the cubic's shift:
//   p = (P/a)², q = (1 - e²)(Z/a)², r = (p + q - e⁴)/6, s = e⁴pq/4,
// the root is u = r + T + r²/T with T³ = r³ + s ± √(s(s + 2r³)) (either sign gives the same u; the one
// that makes |T³| larger loses nothing to cancellation), or, inside the evolute of the meridian ellipse
// (s(s + 2r³) < 0, near the centre), u = r + 2r·cos(θ/3) with θ the angle of -(r³ + s) + i√(-s(s + 2r³)).
// Then with v = √(u² + e⁴q) and w = e²(u + v - q)/(2v), k = √(u + v + w²) - w places the foot of the normal:
// tan phi = (k + e²)Z / (kP), and h = (1 - (1 - e²)/k)·√(D² + Z²) with D = kP/(k + e²). Each step is written
// so that it subtracts no nearly equal numbers, which keeps h exact near the poles too.
void offAxis(const Ellipsoid& ell, double P, double Z, double& phi, double& h)
{
    const double p = std::pow(P / ell.a, 2);
    const double q = (1.0 - ell.e2) * std::pow(Z / ell.a, 2);
    const double r = (p + q - ell.e4) / 6.0;
    if (q < kInPlane && r <= 0.0) {
        // In the equatorial plane within a·e² of the centre: the normals through the point come from the two
        // feet at cos phi = P/(a·e²) (k tends to 0 and the general form to 0/0); the one on the side of Z is
        // taken, the northern one in the plane itself.
        const double footZ = std::sqrt((ell.e4 - p) / (1.0 - ell.e2));
        const double footP = std::sqrt(p);
        phi = std::atan2(Z < 0.0 ? -footZ : footZ, footP);
        h = -ell.a * (1.0 - ell.e2) * std::hypot(footP, footZ) / ell.e2;
        return;
    }
    const double s = ell.e4 * p * q / 4.0;
    const double r3 = std::pow(r, 3);
    const double discriminant = s * (s + 2.0 * r3);
    double u = r;
    if (discriminant >= 0.0) {
        const double T = std::cbrt(r3 + s + std::copysign(std::sqrt(discriminant), r3 + s));
        u += T + r * r / T;
    } else {
        u += 2.0 * r * std::cos(std::atan2(std::sqrt(-discriminant), -(r3 + s)) / 3.0);
    }
    const double v = std::sqrt(u * u + ell.e4 * q);
    // u + v without cancellation when u < 0 (then u + v = e⁴q / (v - u)).
    const double uv = u < 0.0 ? ell.e4 * q / (v - u) : u + v;
    const double w = std::max(0.0, ell.e2 * (uv - q) / (2.0 * v));
    const double k = uv / (std::sqrt(uv + w * w) + w);
    phi = std::atan2(Z / k, P / (k + ell.e2));
    h = (1.0 - (1.0 - ell.e2) / k) * std::hypot(k * P / (k + ell.e2), Z);
}

// Longitude in degrees, -180..180 with the sign of Y (west negative); 90° exactly on the Y axis.
double longitudeOf(double X, double Y)
{
    double L = X == 0.0 ? 90.0 : std::atan2(std::fabs(Y), std::fabs(X)) * constants::kDegPerRad;
    if (X < 0.0)
        L = 180.0 - L;
    return Y < 0.0 ? -L : L;
}

} // namespace

GeodeticLatitude geodeticFromGeocentric(double X, double Y, double Z, double& B, double& L, double& H)
{
    double N = 0, M = 0, R = 0, a = 0, e2 = 0, ep2 = 0;
    sub_Bessel(0.0, N, M, R, a, e2, ep2);
    const double P = std::hypot(X, Y);
    if (!std::isfinite(P) || !std::isfinite(Z))
        return GeodeticLatitude::NotFound;
    if (P < kOnAxis) {
        // On the axis the normal of the pole is the one through the point. The centre keeps the zeros that
        // the screen shows for empty fields.
        B = Z == 0.0 ? 0.0 : std::copysign(90.0, Z);
        L = 0.0;
        H = Z == 0.0 ? 0.0 : std::fabs(Z) - a * std::sqrt(1.0 - e2);
        return GeodeticLatitude::Found;
    }
    double phi = 0, h = 0;
    offAxis({a, e2, e2 * e2}, P, Z, phi, h);
    if (!std::isfinite(phi) || !std::isfinite(h))
        return GeodeticLatitude::NotFound;
    // 90° times the stored degrees-per-radian constant may come out a hair above 90.
    B = std::clamp(phi * constants::kDegPerRad, -90.0, 90.0);
    L = longitudeOf(X, Y);
    H = h;
    return GeodeticLatitude::Found;
}
