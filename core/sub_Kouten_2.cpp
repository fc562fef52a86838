#include "core/sub_Kouten_2.h"

#include "core/line_meet.h"
#include "core/sub_Deg_Rad.h"

#include <cmath>

namespace {

bool alongYAxis(double T) { return std::fabs(T - 90.0) < 1e-13 || std::fabs(T - 270.0) < 1e-13; }

// The unit direction of a direction angle; 90 and 270 exactly along the Y axis,
// so that such a line keeps its X to the last digit.
void direction(double T, double& dX, double& dY)
{
    if (alongYAxis(T)) {
        dX = 0.0;
        dY = T < 180.0 ? 1.0 : -1.0;
        return;
    }
    const double a = sub_Deg_Rad(T);
    dX = std::cos(a);
    dY = std::sin(a);
}

} // namespace

void sub_Kouten_2(double X1, double Y1, double T1, double X2, double Y2, double T2,
                  double& X, double& Y, bool& meet)
{
    double dX1 = 0.0, dY1 = 0.0, dX2 = 0.0, dY2 = 0.0;
    direction(T1, dX1, dY1);
    direction(T2, dX2, dY2);
    lineMeet(X1, Y1, dX1, dY1, X2, Y2, dX2, dY2, X, Y, meet);
}
