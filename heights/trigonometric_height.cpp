/*
 * Reduces one observation to the sighted point, filling a local TrigHeight step by step.
 */
#include "heights/trigonometric_height.h"

#include "core/checked_math.h"
#include "core/sub_Deg_Rad.h"
#include "heights/curvature_refraction.h"

#include <cmath>

void trigonometricHeight(double TD0, double H0, double I, double V, double D, double F, TrigHeight& point)
{
    const double v = sub_Deg_Rad(V);
    TrigHeight p;
    p.S = checked::finite(std::cos(v) * D);
    p.dH = checked::finite(std::sin(v) * D + I - F);
    p.Z = curvatureRefraction(D);
    p.TD2 = checked::finite(p.S + TD0);
    p.H2 = checked::finite(H0 + p.dH + p.Z);
    // point is assigned only after every step has passed, so when a checked step raises, the
    // caller's point keeps its old values.
    point = p;
}
