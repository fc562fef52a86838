/*
 * Formats the result of commonTangents as text lines: a notice when there are none, otherwise a
 * count line, a blank line, and one numbered line of X and Y for each point.
 */
#include "cogo/common_tangent_list.h"

#include "cogo/circle_geometry.h"
#include "core/angle_text.h"
#include "core/fun_Dbl_Format.h"

#include <array>

void commonTangentList(double X1, double Y1, double R1, double X2, double Y2, double R2, int16_t decimals,
                       std::vector<std::string>& lines)
{
    std::array<PlanePoint, 8> points;
    int16_t n = 0;
    commonTangents(X1, Y1, R1, X2, Y2, R2, points, n);
    if (n == 0) {
        lines.insert(lines.end(), {"", "計算点が存在しませんでした。"});
        return;
    }
    lines.insert(lines.end(), {rightAligned(n, 3) + "点計算されました。", ""});
    for (int k = 1; k <= n; ++k) {
        // The printed numbers start at 1, while the array starts at 0.
        const PlanePoint& p = points[static_cast<std::size_t>(k - 1)];
        lines.push_back(rightAligned(k, 3) + fun_Dbl_Format(p.X, 16, decimals) + ' '
                        + fun_Dbl_Format(p.Y, 16, decimals));
    }
}
