// The clothoid intersections on any clothoid with any straight line, circle or
// second clothoid, whether the values define them or not: the calculation
// either stops with a run-time error of the program (invalid argument,
// overflow, subscript out of range, division by zero) or lists its result, in
// under 100 ms where the values define the elements (the screen calculates
// with no others). The list starts with its heading; it says that there is no
// intersection, or lists at most two, each with its values or as unsettled,
// and counts the ones with values; no line holds "nan" or "inf". The search
// of a circle or a second clothoid reports every outer chord in order.
//
// Input: byte 0 the kind (mod 3: straight, circle, clothoid), byte 1 the
// decimals (even 3, odd 6), then the five values of clothoid 1 and the values
// of the second element as fuzz/fuzz_input.h reads them (coordinates and
// radii of realistic ranges, tangent directions in d.mmss).

#include "core/runtime_error.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "road/bas_RD_CloKoutenKeisan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

bool starts(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

int count(const std::vector<std::string>& lines, const std::string& start)
{
    int n = 0;
    for (const std::string& line : lines)
        n += starts(line, start) ? 1 : 0;
    return n;
}

// Reads a clothoid's column: parameter, KA X, KA Y, tangent direction
// (d.mmss), radius at the KE.
bool readClothoid(fuzz::Input& in, std::array<double, 5>& rows)
{
    return in.number(-300, 300, rows[0]) && in.number(-200, 200, rows[1]) && in.number(-200, 200, rows[2])
        && in.number(0, 360, rows[3]) && in.number(-500, 500, rows[4]);
}

void checkLines(CloKoutenKind kind, const std::vector<std::string>& lines)
{
    FUZZ_CHECK(lines.size() >= 4 && lines[0].empty() && lines[2].empty(), "kind %d: %zu lines", static_cast<int>(kind),
               lines.size());
    for (const std::string& line : lines)
        FUZZ_CHECK(line.find("nan") == std::string::npos && line.find("inf") == std::string::npos, "line \"%s\"",
                   line.c_str());
    if (lines[3] == "交点は存在しませんでした。") {
        FUZZ_CHECK(lines.size() == 4, "%zu lines after no intersection", lines.size());
        return;
    }
    const int solutions = count(lines, " 交点（");
    const int unsettled = count(lines, "交点の計算が収束しませんでした。");
    const int withValues = count(lines, "     緩和曲線長 =") / (kind == CloKoutenKind::Kurosoido ? 2 : 1);
    FUZZ_CHECK(solutions >= 1 && solutions <= 2 && solutions == unsettled + withValues,
               "%d solutions: %d unsettled, %d with values", solutions, unsettled, withValues);
    const std::string counted = " " + std::to_string(withValues) + "点計算されました。";
    FUZZ_CHECK(withValues == 0 ? count(lines, " 0点") == 0 : count(lines, counted) == 1, "%d listed, not counted",
               withValues);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    const auto kind = static_cast<CloKoutenKind>(in.byte() % 3 + 1);
    const int16_t decimals = in.byte() % 2 == 0 ? 3 : 6;
    CloKoutenTable table;
    if (!readClothoid(in, table.clothoid))
        return 0;
    switch (kind) {
    case CloKoutenKind::Tyokusen:
        for (double& v : table.second)
            if (!in.number(-300, 300, v))
                return 0;
        break;
    case CloKoutenKind::En:
        if (!in.number(-300, 300, table.second[0]) || !in.number(-300, 300, table.second[1])
            || !in.number(0, 300, table.second[2]))
            return 0;
        break;
    case CloKoutenKind::Kurosoido:
        if (!readClothoid(in, table.second))
            return 0;
        break;
    }
    // The screen calculates only with values that define the elements; the
    // others must not break the calculation either, but need not be quick.
    const bool defined = CloKoutenInputFault(kind, table) == CloKoutenFault::None;
    const auto calculate = [&] {
        std::vector<std::string> lines;
        int16_t reached = 0;
        try {
            CloKoutenKeisan(kind, table, decimals, lines, [&reached](int16_t W) {
                FUZZ_CHECK(W == reached + 1, "outer chord %d after %d", W, reached);
                reached = W;
            });
        } catch (const RuntimeError& e) {
            const int n = e.number();
            FUZZ_CHECK(n == RuntimeError::InvalidArgument || n == RuntimeError::Overflow
                           || n == RuntimeError::SubscriptOutOfRange || n == RuntimeError::DivisionByZero,
                       "error %d", n);
            return;
        }
        FUZZ_CHECK(kind == CloKoutenKind::Tyokusen ? reached == 0 : reached == 1000, "%d outer chords reached",
                   reached);
        checkLines(kind, lines);
    };
    if (defined)
        fuzz::withinTimeLimit(calculate);
    else
        calculate();
    return 0;
}
