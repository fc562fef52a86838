/*
 * Rounds by splitting the biased magnitude into an integer and a fraction, rounding only the
 * fraction at the powerOfTen scale, then restoring the sign.
 */
#include "core/sub_Marume.h"

#include "core/checked_math.h"

#include <cmath>

void sub_Marume(double x, int16_t n, double& result)
{
    const int s = checked::sgn(x);
    const double a = std::fabs(x) + 1e-11;
    const int32_t i = checked::toInt32(std::floor(a));
    const double f = a - i;
    const double p = powerOfTen(n);
    // For 1.005 with n = 2: f is about 0.00500000001, 100f + 0.5 floors to 1, and the result is
    // 1.01.
    const int32_t r = checked::toInt32(std::floor(p * f + 0.5));
    result = s * (i + r / p);
}

double powerOfTen(int16_t n)
{
    static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (n >= 0 && n <= 22)
        return kExact[n];
    return std::pow(10.0, n);
}
