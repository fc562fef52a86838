// The mesh operations of typed points and typed codes. A point that passes
// checkMeshPoint gets codes of the right shape (second-level digits 0-7, third
// 0-9), and where its first-level code has four digits, the cell of its codes
// holds the point, south and west edges included. Any code texts give four
// corners in order or type mismatch (13); the code parts always have their length.

#include "core/runtime_error.h"
#include "core/sub_Hr.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "geodesy/mesh_checks.h"
#include "geodesy/mesh_code_part.h"
#include "geodesy/mesh_codes.h"
#include "geodesy/mesh_corners.h"

#include <cmath>
#include <string>

namespace {

bool digitsIn(const std::string& text, char highest)
{
    return text.size() == 2 && text[0] >= '0' && text[0] <= highest && text[1] >= '0' && text[1] <= highest;
}

void checkPoint(double Bdmmss, double Ldmmss)
{
    if (checkMeshPoint(Bdmmss, Ldmmss) != MeshCheck::Passed)
        return;
    MeshCodes codes;
    meshCodes(Bdmmss, Ldmmss, codes);
    FUZZ_CHECK(digitsIn(codes.second, '7') && digitsIn(codes.third, '9'), "%.17g %.17g: %s-%s-%s", Bdmmss,
               Ldmmss, codes.first.c_str(), codes.second.c_str(), codes.third.c_str());
    // The digits are those of the typed value to 8 decimals: a seconds field
    // of 99.99995″ or more reads as the next minute's 00.0000″.
    const double B = dmmssToDegrees(std::nearbyint(Bdmmss * 1e8) / 1e8);
    const double L = dmmssToDegrees(std::nearbyint(Ldmmss * 1e8) / 1e8);
    if (codes.first.size() != 4 || 1.5 * B < 10 || L < 110)
        return;
    MeshCorners corners{};
    meshCorners(MeshLevel::Third, codes.first, codes.second, codes.third, corners);
    // The digits come from the typed value to the nearest ten-thousandth of a
    // second; the degrees of the d.mmss reading are exact to a few ulps.
    constexpr double edge = 0.00005 / 3600 + 1e-12;
    FUZZ_CHECK(corners.B[0] - edge <= B && B < corners.B[2] + edge && corners.L[0] - edge <= L &&
                   L < corners.L[2] + edge,
               "%.17g %.17g in %s-%s-%s: %.17g..%.17g, %.17g..%.17g", Bdmmss, Ldmmss, codes.first.c_str(),
               codes.second.c_str(), codes.third.c_str(), corners.B[0], corners.B[2], corners.L[0], corners.L[2]);
}

void checkCode(fuzz::Input& in)
{
    const auto level = static_cast<MeshLevel>(1 + in.byte() % 3);
    const std::string_view fields[] = {in.text(), in.text(), in.text()};
    for (const auto& field : fields) {
        for (const int16_t length : {int16_t{2}, int16_t{4}}) {
            std::string part;
            bool blank = false;
            meshCodePart(field, length, part, blank);
            FUZZ_CHECK(part.size() == static_cast<std::size_t>(length), "\"%s\"", std::string(field).c_str());
        }
    }
    MeshCorners corners{};
    try {
        meshCorners(level, fields[0], fields[1], fields[2], corners);
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == RuntimeError::TypeMismatch, "error %d", e.number());
        return;
    }
    FUZZ_CHECK(std::isfinite(corners.B[0]) && std::isfinite(corners.L[0]) && corners.B[0] < corners.B[1] &&
                   corners.B[1] == corners.B[2] && corners.L[0] == corners.L[1] && corners.L[1] < corners.L[2] &&
                   corners.B[3] == corners.B[0] && corners.L[3] == corners.L[2],
               "\"%s\" \"%s\" \"%s\"", std::string(fields[0]).c_str(), std::string(fields[1]).c_str(),
               std::string(fields[2]).c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    if (in.byte() % 2 == 0) {
        double Bdmmss = 0, Ldmmss = 0;
        if (in.number(-1, 91, Bdmmss) && in.number(99, 181, Ldmmss)) {
            try {
                checkPoint(Bdmmss, Ldmmss);
            } catch (const RuntimeError& e) {
                FUZZ_CHECK(false, "%.17g %.17g: error %d", Bdmmss, Ldmmss, e.number());
            }
        }
        double second = 0;
        if (in.number(-100, 100, second))
            (void)checkSecondLevelCode(second);
    } else {
        checkCode(in);
    }
    return 0;
}
