#include "heights/elevation_correction.h"

#include "core/checked_math.h"
#include "core/sub_ArcSin.h"
#include "core/sub_Deg_Rad.h"
#include "heights/curvature_refraction.h"

#include <cmath>

namespace {

// offset: how far the theodolite's line of sight lies above the distance line
// at the far end; meterAbove: the height of the station's distance-line end
// above the other's.
KouteiSide correctSide(double offset, double D, double V, double meterAbove)
{
    const double s = checked::div(checked::finite(offset), D) * std::cos(sub_Deg_Rad(V));
    KouteiSide side;
    double radians = 0.0;
    sub_ArcSin(s, side.x, radians);
    side.V = V + side.x;
    side.dh = checked::finite(std::sin(sub_Deg_Rad(side.V)) * D + meterAbove + curvatureRefraction(D));
    return side;
}

} // namespace

void KouteiHosei1(double g, double m, double D, double i1, double f2, double V1, KouteiSide& side)
{
    side = correctSide(i1 - g + m - f2, D, V1, g - m);
}

void KouteiHosei2(double g, double m, double D, double i2, double f1, double V2, KouteiSide& side)
{
    side = correctSide(i2 + g - m - f1, D, V2, m - g);
}
