// The reverse projection table for any elevation, geoid height and scale factor:
// the header, 1 to 78 rows of 19 columns and the closing line, or division by
// zero (11, a scale factor of 0) or overflow (6). Each row's
// correction is the one of its distance: below the threshold of its millimetre
// there, reached one step further; the corrections count the millimetres in
// turn; the rows end past 500 m or at 78.

#include "core/runtime_error.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "geodesy/reverse_projection_rows.h"
#include "geodesy/reverse_projection_table.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double correction(double H, double Ng, double m, double s) { return (H + 6370000 + Ng) * (s / m) / 6370000 - s; }

void checkRows(double H, double Ng, double m, const std::vector<ReverseProjectionRow>& rows)
{
    if (rows.size() == 1 && rows[0].distance == 500 && rows[0].correction == 0 &&
        std::fabs(H + Ng) < 1 && std::fabs(1 - m) < 1e-7)
        return; // the shortcut
    if (rows.size() == 1 && rows[0].distance == 9999.999) {
        FUZZ_CHECK(rows[0].correction == 0 && std::fabs(correction(H, Ng, m, 10000)) < 0.0005 * (1 + 1e-9),
                   "H %.17g Ng %.17g m %.17g", H, Ng, m);
        return;
    }
    FUZZ_CHECK(!rows.empty() && rows.size() <= 78, "H %.17g Ng %.17g m %.17g: %zu rows", H, Ng, m, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double t = 0.0005 + 0.001 * static_cast<double>(i);
        const double s = rows[i].distance + 0.001; // the step that reached the threshold
        const double here = correction(H, Ng, m, s);
        const double before = correction(H, Ng, m, rows[i].distance);
        // The search's distances are a hair off whole millimetres; allow for it.
        const double slack = 1e-9 * (1 + std::fabs(here));
        FUZZ_CHECK(std::abs(rows[i].correction) == static_cast<int>(i) &&
                       (rows[i].correction == 0 || (rows[i].correction > 0) == (here > 0)) &&
                       std::fabs(here) >= t - slack && (s < 0.0015 || std::fabs(before) < t + slack),
                   "H %.17g Ng %.17g m %.17g: row %zu %.17g %d", H, Ng, m, i + 1, rows[i].distance,
                   rows[i].correction);
        if (i + 1 < rows.size())
            FUZZ_CHECK(rows[i].distance <= 500 && rows[i + 1].distance >= rows[i].distance,
                       "H %.17g Ng %.17g m %.17g: row %zu", H, Ng, m, i + 1);
    }
    FUZZ_CHECK(rows.size() == 78 || rows.back().distance + 0.001 > 500 - 1e-6, "H %.17g Ng %.17g m %.17g", H, Ng,
               m);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    double H = 0, Ng = 0, m = 0;
    if (!in.number(-1000, 4000, H) || !in.number(-100, 100, Ng) || !in.number(0.999, 1.001, m))
        return 0;
    std::vector<std::string> lines;
    std::vector<ReverseProjectionRow> rows;
    try {
        reverseProjectionTable(H, Ng, m, lines);
        reverseProjectionRows(H, Ng, m, rows);
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == RuntimeError::Overflow || (e.number() == RuntimeError::DivisionByZero && m == 0),
                   "H %.17g Ng %.17g m %.17g: error %d", H, Ng, m, e.number());
        return 0;
    }
    FUZZ_CHECK(lines.size() == rows.size() + 6, "H %.17g Ng %.17g m %.17g", H, Ng, m);
    for (std::size_t i = 5; i + 1 < lines.size(); ++i)
        FUZZ_CHECK(lines[i].size() == 19, "\"%s\"", lines[i].c_str());
    checkRows(H, Ng, m, rows);
    return 0;
}
