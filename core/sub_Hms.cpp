/*
 * Splits decimal degrees into a truncated and a rounded degrees-minutes-seconds form, working on
 * the magnitude and putting the sign back only at the end.
 */
#include "core/sub_Hms.h"

#include "core/checked_math.h"

#include <cmath>

void sub_Hms(double x, int16_t& D, int16_t& M, double& S, int16_t& Dr, int16_t& Mr, int16_t& Sr)
{
    const int s = checked::sgn(x);
    // The 1e-13 bias keeps a value stored just below a whole minute from truncating to 59.999...
    double c = std::fabs(x) + 1e-13;
    if (c >= 360.0)
        c -= 360.0;
    const int16_t d = checked::toInt16(std::floor(c));
    const double f = (c - d) * 60.0;
    M = checked::toInt16(std::floor(f));
    S = (f - M) * 60.0;

    // The rounded split starts from the truncated one and only takes carries, while M and S keep
    // the truncated values.
    int16_t dr = d;
    Mr = M;
    Sr = checked::toInt16(std::floor(S + 0.5));
    // The carries run in this order, so 359°59'59.6" becomes 0°00'00".
    if (Sr == 60)
        ++Mr;
    if (Mr == 60)
        dr = checked::toInt16(dr + 1.0); // 32767 carried up leaves 16 bits: overflow, not -32768
    if (dr == 360)
        dr = 0;
    if (Mr == 60)
        Mr = 0;
    if (Sr == 60)
        Sr = 0;

    D = static_cast<int16_t>(s * d);
    Dr = static_cast<int16_t>(s * dr);
}
