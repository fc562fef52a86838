/*
 * Splits the magnitude with sub_Hms, keeps its truncated degrees and minutes, rounds the seconds
 * with sub_Marume, carries a 60 upward, then restores the sign.
 */
#include "core/sub_HmsCut.h"

#include "core/checked_math.h"
#include "core/sub_Hms.h"
#include "core/sub_Marume.h"

#include <cmath>

void sub_HmsCut(double x, int16_t n, int16_t& D, int16_t& M, double& S)
{
    const int s = checked::sgn(x);
    int16_t d = 0, dr = 0, mr = 0, sr = 0;
    sub_Hms(std::fabs(x), d, M, S, dr, mr, sr);
    sub_Marume(S, n, S);
    // The slack catches a rounded 59.999... that should count as 60.
    if (std::floor(S + 1e-10) == 60.0) {
        S = 0.0;
        ++M;
        if (M == 60)
            d = checked::toInt16(d + 1.0); // overflow rather than a wrap to -32768
        if (d == 360)
            d = 0;
        if (M == 60)
            M = 0;
    }
    D = static_cast<int16_t>(s * d);
}
