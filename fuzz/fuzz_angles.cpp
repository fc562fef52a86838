// The d.mmss and angle operations on any number a field can hold: the splits
// stay inside their ranges and keep the sign of the angle, every angle text
// takes its place without "nan" or "inf", and the only failure is the overflow
// of whole degrees beyond 16 bits.
//
// Input: byte 0 chooses the decimals of the seconds (0-9), the rest is the text
// of a field, read as the screens read it.

#include "core/angle_text.h"
#include "core/field_number.h"
#include "core/runtime_error.h"
#include "core/sub_Hms.h"
#include "core/sub_HmsCut.h"
#include "core/sub_Hr.h"
#include "core/sub_Str_Hms.h"
#include "fuzz/fuzz_check.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Runs an operation; a run-time error must be the overflow of whole degrees.
template <typename Operation>
void expectOverflowAtMost(const char* what, double x, Operation operation)
{
    try {
        operation();
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == RuntimeError::Overflow, "%s(%.17g) raises %d", what, x, e.number());
    }
}

void checkText(const char* what, double x, const std::string& text)
{
    FUZZ_CHECK(!text.empty(), "%s(%.17g) is empty", what, x);
    for (const std::string_view bad : {"nan", "inf", "NAN", "INF"})
        FUZZ_CHECK(text.find(bad) == std::string::npos, "%s(%.17g) = \"%s\"", what, x, text.c_str());
}

// The sign of a split's whole degrees agrees with the angle (0 allowed).
bool signAgrees(int16_t d, double x) { return d == 0 || (d > 0) == (x > 0.0); }

void checkHr(double v)
{
    expectOverflowAtMost("sub_Hr", v, [v] {
        double deg = 0, S = 0;
        int16_t D = 0, M = 0, Sr = 0;
        sub_Hr(v, deg, D, M, Sr, S);
        FUZZ_CHECK(std::isfinite(deg) && std::isfinite(S), "sub_Hr(%.17g): %g, %g", v, deg, S);
        FUZZ_CHECK(signAgrees(D, v) && M >= 0 && M <= 99 && Sr >= 0 && Sr <= 100 && S > -1e-8 && S < 100.0,
                   "sub_Hr(%.17g): %d %d %d %.17g", v, D, M, Sr, S);
        FUZZ_CHECK(deg == 0.0 || (deg > 0.0) == (v > 0.0), "sub_Hr(%.17g) = %.17g", v, deg);
    });
}

void checkHms(double x)
{
    expectOverflowAtMost("sub_Hms", x, [x] {
        int16_t D = 0, M = 0, Dr = 0, Mr = 0, Sr = 0;
        double S = 0;
        sub_Hms(x, D, M, S, Dr, Mr, Sr);
        FUZZ_CHECK(signAgrees(D, x) && signAgrees(Dr, x), "sub_Hms(%.17g): D %d, Dr %d", x, D, Dr);
        FUZZ_CHECK(M >= 0 && M < 60 && Mr >= 0 && Mr < 60 && Sr >= 0 && Sr < 60 && S >= 0.0 && S < 60.0,
                   "sub_Hms(%.17g): %d %.17g, %d %d", x, M, S, Mr, Sr);
    });
}

void checkHmsCut(double x, int16_t n)
{
    expectOverflowAtMost("sub_HmsCut", x, [x, n] {
        int16_t D = 0, M = 0;
        double S = 0;
        sub_HmsCut(x, n, D, M, S);
        FUZZ_CHECK(signAgrees(D, x) && M >= 0 && M < 60 && S >= 0.0 && S < 60.0, "sub_HmsCut(%.17g, %d): %d %d %.17g",
                   x, n, D, M, S);
    });
}

void checkTexts(double x, int16_t n)
{
    expectOverflowAtMost("sub_Str_Hms", x, [x] { checkText("sub_Str_Hms", x, sub_Str_Hms(x)); });
    expectOverflowAtMost("angleTextWhole", x, [x] { checkText("angleTextWhole", x, angleTextWhole(x)); });
    expectOverflowAtMost("angleTextWholeSigned", x,
                         [x] { checkText("angleTextWholeSigned", x, angleTextWholeSigned(x)); });
    expectOverflowAtMost("angleTextPlain", x, [x] { checkText("angleTextPlain", x, angleTextPlain(x)); });
    expectOverflowAtMost("angleTextSeconds", x, [x, n] { checkText("angleTextSeconds", x, angleTextSeconds(x, n)); });
    expectOverflowAtMost("angleTextSecondsSigned", x, [x, n] {
        checkText("angleTextSecondsSigned", x, angleTextSecondsSigned(x, n, x < 0.0 ? '-' : '+'));
    });
    expectOverflowAtMost("angleColumnsSeconds", x,
                         [x, n] { checkText("angleColumnsSeconds", x, angleColumnsSeconds(x, n)); });
    expectOverflowAtMost("angleTextDmmss", x, [x] { checkText("angleTextDmmss", x, angleTextDmmss(x, 9)); });
}

void checkInput(const uint8_t* data, size_t size)
{
    const auto n = static_cast<int16_t>(data[0] % 10);
    double v = 0.0;
    try {
        v = readFieldNumber(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    } catch (const RuntimeError&) {
        return; // a number beyond the double range: the field reading's own target covers it
    }
    checkHr(v);
    checkHms(v);
    checkHmsCut(v, n);
    checkTexts(v, n);
    // The screens turn a typed d.mmss angle into degrees and show it again.
    try {
        const double degrees = dmmssToDegrees(v);
        checkHms(degrees);
        checkTexts(degrees, n);
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == RuntimeError::Overflow, "dmmssToDegrees(%.17g) raises %d", v, e.number());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= 1)
        fuzz::withinTimeLimit([data, size] { checkInput(data, size); });
    return 0;
}
