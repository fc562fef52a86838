#include "heights/composite_gradient.h"

#include "core/checked_math.h"
#include "core/runtime_error.h"
#include "core/sub_ArcCos.h"
#include "core/sub_Deg_Rad.h"
#include "core/sub_Rad_Deg.h"

#include <cmath>

namespace {

// Below this the sine of the angle between the toe lines counts as zero: the
// stored radian constant leaves sin(180 degrees) at about 3e-15, not 0.
constexpr double kInLine = 1e-12;

// The run per unit rise of a gradient.
double run(double gradient, GradientUnit unit)
{
    const double g = std::fabs(gradient);
    return unit == GradientUnit::Angle ? checked::div(1.0, std::tan(sub_Deg_Rad(g))) : g;
}

double arcCosDegrees(double c)
{
    double degrees = 0.0, radians = 0.0;
    sub_ArcCos(c, degrees, radians);
    return degrees;
}

} // namespace

void compositeGradient(double theta, double i1, double i2, GradientUnit unit, CompositeGradient& result)
{
    const double r1 = run(i1, unit), r2 = run(i2, unit);
    const bool reflex = theta >= 180.0;
    const double phi = reflex ? theta - 180.0 : 180.0 - theta;
    const double sinPhi = std::sin(sub_Deg_Rad(phi));
    if (std::fabs(sinPhi) < kInLine)
        throw RuntimeError(RuntimeError::DivisionByZero);
    // The triangle of the runs: A and B along the toe lines, C the third side.
    const double A = checked::div(r1, sinPhi), B = checked::div(r2, sinPhi);
    const double C = checked::sqrt(checked::finite(B * B + A * A - 2.0 * A * B * std::cos(sub_Deg_Rad(phi))));
    const double atA = checked::div(checked::finite(A * A - B * B - C * C), checked::finite(-2.0 * B * C));
    const double atB = checked::div(checked::finite(B * B - A * A - C * C), checked::finite(-2.0 * A * C));
    const double p = arcCosDegrees(reflex ? atA : atB), q = arcCosDegrees(reflex ? atB : atA);
    CompositeGradient r;
    r.alpha = reflex ? p : phi + p;
    r.beta = reflex ? q : phi + q;
    r.gamma = unit == GradientUnit::Angle ? sub_Rad_Deg(std::atan(checked::div(1.0, C))) : C;
    result = r;
}
