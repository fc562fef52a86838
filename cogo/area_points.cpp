/*
 * Reads the typed grid rows into plane points for an area, stopping at the first row that is blank
 * in all three cells. row ends as the 1-based number of the last row looked at.
 */
#include "cogo/area_points.h"

#include "core/field_number.h"

namespace {

bool isBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

} // namespace

AreaCheck areaPoints(const std::vector<AreaRow>& rows, std::vector<PlanePoint>& points, int& row)
{
    points.clear();
    row = 0;
    for (const AreaRow& r : rows) {
        ++row;
        if (isBlank(r.name) && isBlank(r.X) && isBlank(r.Y))
            break;
        if (isBlank(r.X) || isBlank(r.Y))
            return AreaCheck::CoordinateMissing;
        points.push_back({readFieldNumber(r.X), readFieldNumber(r.Y)});
    }
    return points.size() < 3 ? AreaCheck::FewerThanThree : AreaCheck::Passed;
}
