/*
 * Builds the table's text: a fixed header, one line per row from reverseProjectionRows, and a
 * closing line; lines is overwritten, not appended to.
 */
#include "geodesy/reverse_projection_table.h"

#include "core/angle_text.h"
#include "core/fun_Dbl_Format2.h"
#include "geodesy/reverse_projection_rows.h"

void reverseProjectionTable(double H, double Ng, double m, std::vector<std::string>& lines)
{
    std::vector<ReverseProjectionRow> rows;
    reverseProjectionRows(H, Ng, m, rows);
    lines = {"", "  逆投影補正量の計算", "", "  平面距離     補正量", "      m           mm"};
    for (const auto& row : rows) {
        std::string correction = std::to_string(row.correction);
        // to_string already gives negatives their minus sign; only positives get '+', so a zero
        // correction stays bare.
        if (row.correction > 0)
            correction.insert(0, 1, '+');
        lines.push_back("  " + fun_Dbl_Format2(row.distance, 8, 3) + "      " + rightAligned(correction, 3));
    }
    lines.push_back("       この表は迄表です。");
}
