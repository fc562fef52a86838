// sub_Hoikaku of any four doubles: a finite length and both azimuths in
// [0, 360), or a run-time error of the program (overflow for values beyond the
// series' reach). For points on the earth the two directions of a pair agree:
// the same length, each one's azimuth at a point the other's there.

#include "core/runtime_error.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "geodesy/sub_Hoikaku.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    double B1 = 0, L1 = 0, B2 = 0, L2 = 0;
    if (!in.number(-90, 90, B1) || !in.number(-540, 540, L1) || !in.number(-90, 90, B2) ||
        !in.number(-540, 540, L2))
        return 0;
    double S = 0, A12 = 0, A21 = 0;
    try {
        sub_Hoikaku(B1, L1, B2, L2, S, A12, A21);
    } catch (const RuntimeError&) {
        return 0;
    }
    FUZZ_CHECK(std::isfinite(S) && S >= 0 && A12 >= 0 && A12 < 360 && A21 >= 0 && A21 < 360,
               "%.17g %.17g %.17g %.17g: S %.17g A12 %.17g A21 %.17g", B1, L1, B2, L2, S, A12, A21);

    // Exactly half a turn apart, both directions go east (the difference is taken in (-180, 180]).
    if (std::fabs(B1) > 90 || std::fabs(B2) > 90 || std::fabs(L1) > 1e6 || std::fabs(L2) > 1e6 ||
        std::fabs(std::remainder(L2 - L1, 360.0)) == 180)
        return 0;
    double back = 0, A12back = 0, A21back = 0;
    sub_Hoikaku(B2, L2, B1, L1, back, A12back, A21back);
    FUZZ_CHECK(back == S, "%.17g %.17g %.17g %.17g: %.17g back %.17g", B1, L1, B2, L2, S, back);
    // The series' sums change sign exactly; the mean azimuth turns by the stored
    // half turn, a hair off 180°, and is exact on the axes.
    if (S > 0) {
        FUZZ_CHECK(std::fabs(std::remainder(A12back - A21, 360.0)) < 1e-9 &&
                       std::fabs(std::remainder(A21back - A12, 360.0)) < 1e-9,
                   "%.17g %.17g %.17g %.17g: %.17g %.17g back %.17g %.17g", B1, L1, B2, L2, A12, A21, A12back,
                   A21back);
    }
    return 0;
}
