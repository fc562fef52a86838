/*
 * Finds the point at a chainage through elementPoint, and on a clothoid the signed radius there
 * from the signed distance dL.
 */
#include "road/bas_RD_TyukanKeisan.h"

#include "core/checked_math.h"
#include "road/clothoid_curvature.h"

void TyukanKeisan(const KitenYouso& base, double TD, double& dL, double& X, double& Y, double& Tp, double& Rp)
{
    dL = checked::finite(TD - base.TD);
    elementPoint(base, dL, X, Y, Tp);
    Rp = base.kind == Youso::Kurosoido ? clothoidRadius(base.R, checked::sgn(base.R), dL) : 0.0;
}
