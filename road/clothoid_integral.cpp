#include "road/clothoid_integral.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using Complex = std::complex<double>;

// The largest tangent angle of the power series.
constexpr double kSeriesLimit = 4.0;
constexpr int kSeriesTerms = 40;
constexpr int kFractionSteps = 100;

Complex powerSeries(double tau)
{
    // term = tau^k / k!; i^k turns the terms through c, s, -c, -s.
    double sum[2] = {0.0, 0.0};
    double term = 1.0;
    for (int k = 0; k < kSeriesTerms; ++k) {
        if (k > 0)
            term *= tau / k;
        const double t = term / (2 * k + 1);
        sum[k % 2] += (k / 2) % 2 == 0 ? t : -t;
    }
    return {sum[0], sum[1]};
}

// K(tau) by the modified Lentz method: b_n = 4n - 3 - 2i·tau, a_n = (2n - 3)(2n - 2).
Complex continuedFraction(double tau)
{
    Complex b(1.0, -2.0 * tau);
    Complex d = 1.0 / b;
    Complex f = d;
    Complex c = 0.0;
    for (int n = 2; n <= kFractionSteps; ++n) {
        const double a = -static_cast<double>((2 * n - 3) * (2 * n - 2));
        b += 4.0;
        d = 1.0 / (b + a * d);
        c = n == 2 ? b : b + a / c; // the first C of the method is infinite
        const Complex delta = c * d;
        f *= delta;
        if (std::abs(delta - 1.0) < 4e-16)
            break;
    }
    return f;
}

} // namespace

void clothoidIntegral(double tau, double& c, double& s)
{
    Complex v;
    if (tau <= kSeriesLimit) {
        v = powerSeries(tau);
    } else {
        const double half = std::sqrt(std::numbers::pi / (8.0 * tau));
        v = Complex(half, half) - std::polar(1.0, tau) * continuedFraction(tau);
    }
    c = v.real();
    s = v.imag();
}
