/*
 * Computes clothoid points by Gauss-Legendre quadrature in long double. A 16-node rule, built once
 * by Newton iteration on the Legendre polynomial, integrates cos and sin of t²/(2A²) over equal
 * panels from 0 to L. exactClothoidPoint mirrors that local point by s and rotates it by T degrees
 * about (X0, Y0). exactArcPoint places an arc the same way.
 */
#include "exact_clothoid.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

using Real = long double;
constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr int kNodes = 16;

struct Rule {
    std::array<Real, kNodes> node{}, weight{};
};

// The Gauss-Legendre nodes and weights on [-1, 1].
Rule legendreRule()
{
    Rule rule;
    for (int i = 0; i < kNodes; ++i) {
        // Starting guess for the i-th root; the Newton steps below refine it until a step falls
        // under 1e-19.
        Real z = std::cos(kPi * (i + 0.75L) / (kNodes + 0.5L));
        Real derivative = 0;
        for (int step = 0; step < 100; ++step) {
            Real p0 = 1, p1 = z;
            for (int n = 2; n <= kNodes; ++n) {
                // This recurrence leaves P of degree kNodes at z in p1 and the degree below it in
                // p0.
                const Real p2 = ((2 * n - 1) * z * p1 - (n - 1) * p0) / n;
                p0 = p1;
                p1 = p2;
            }
            derivative = kNodes * (z * p1 - p0) / (z * z - 1);
            const Real dz = p1 / derivative;
            z -= dz;
            if (std::fabs(dz) < 1e-19L)
                break;
        }
        rule.node[static_cast<std::size_t>(i)] = z;
        // Standard weight 2/((1 − z²)·P′²), using the derivative from the last Newton step.
        rule.weight[static_cast<std::size_t>(i)] = 2 / ((1 - z * z) * derivative * derivative);
    }
    return rule;
}

Real radians(double degrees) { return static_cast<Real>(degrees) * kPi / 180; }

} // namespace

void exactClothoid(double A, double L, long double& x, long double& y)
{
    // Built on the first call only.
    static const Rule rule = legendreRule();
    const Real a2 = static_cast<Real>(A) * A;
    const Real length = L;
    const Real tau = length * length / (2 * a2);
    // More panels as the tangent angle grows: tau 2 gives 4 + 16 = 20 panels.
    const int panels = 4 + static_cast<int>(std::ceil(8 * tau));
    const Real h = length / panels;
    x = 0;
    y = 0;
    for (int p = 0; p < panels; ++p) {
        const Real mid = (p + 0.5L) * h;
        for (int i = 0; i < kNodes; ++i) {
            const Real t = mid + 0.5L * h * rule.node[static_cast<std::size_t>(i)];
            const Real w = 0.5L * h * rule.weight[static_cast<std::size_t>(i)];
            const Real angle = t * t / (2 * a2);
            x += w * std::cos(angle);
            y += w * std::sin(angle);
        }
    }
}

ExactPoint exactClothoidPoint(double A, int s, double X0, double Y0, double T, double L)
{
    Real x = 0, y = 0;
    exactClothoid(A, L, x, y);
    // A negative s mirrors the curve across its tangent.
    y *= s;
    const Real t = radians(T);
    const Real tau = static_cast<Real>(L) * L / (2 * static_cast<Real>(A) * A);
    // T plus the turn in degrees, not reduced to [0, 360).
    return {X0 + x * std::cos(t) - y * std::sin(t), Y0 + x * std::sin(t) + y * std::cos(t),
            static_cast<Real>(T) + s * tau * 180 / kPi};
}

ExactPoint exactArcPoint(double R, double X0, double Y0, double T, double L)
{
    // Local coordinates: x along the tangent, y to the right; the arc turns by
    // L/R (clockwise for R > 0).
    const Real r = R;
    const Real turn = static_cast<Real>(L) / r;
    // For example, R 100 and L 50 turn by 0.5, giving x 47.9426 and y 12.2417.
    const Real x = r * std::sin(turn);
    const Real y = r * (1 - std::cos(turn));
    const Real t = radians(T);
    return {X0 + x * std::cos(t) - y * std::sin(t), Y0 + x * std::sin(t) + y * std::cos(t),
            static_cast<Real>(T) + turn * 180 / kPi};
}
