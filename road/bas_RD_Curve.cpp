#include "road/bas_RD_Curve.h"

#include "core/checked_math.h"
#include "road/clothoid_integral.h"

#include <cmath>

namespace {

// The largest tangent angle (radians) of the series.
constexpr double kSeriesLimit = 2.0;

// The series in b = L/R, each sum in its fixed order: the b⁴ term plus (1 - the
// b² term), less the b⁶ term, the b⁸ term plus the sum, the sum less the b¹⁰
// term; then the product with L (x) or with b·L/6 (y).
void seriesCoordinates(double L, double b, double& x, double& y)
{
    const double b2 = b * b;
    const double b4 = std::pow(b, 4.0);
    const double b6 = std::pow(b, 6.0);
    const double b8 = std::pow(b, 8.0);
    const double b10 = std::pow(b, 10.0);

    double sx = b4 / 3456.0 + (1.0 - b2 / 40.0);
    sx = sx - b6 / 599040.0;
    sx = b8 / 175472640.0 + sx;
    sx = sx - b10 / 78033715200.0;
    x = L * sx;

    double sy = b4 / 7040.0 + (1.0 - b2 / 56.0);
    sy = sy - b6 / 1612800.0;
    sy = b8 / 588349440.0 + sy;
    sy = sy - b10 / 313373491200.0;
    y = b * L / 6.0 * sy;
}

} // namespace

void bas_RD_Curve(double A, double L, double& x, double& y, double& tau, double& S0)
{
    if (std::fabs(L) < 1e-10) {
        x = y = tau = S0 = 0.0;
        return;
    }
    const double R = checked::div(A * A, L); // takes the sign of L
    const double b = checked::div(L, R);
    tau = b * 0.5;
    if (tau <= kSeriesLimit) {
        seriesCoordinates(L, b, x, y);
    } else {
        double c = 0.0, s = 0.0;
        clothoidIntegral(tau, c, s);
        x = L * c;
        y = L * s;
    }
    S0 = checked::sqrt(checked::finite(x * x + y * y));
}
