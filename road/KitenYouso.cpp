/*
 * Hands a base point to the point rule of its element kind.
 */
#include "road/KitenYouso.h"

#include "core/checked_math.h"
#include "road/KurosoidoTen.h"
#include "road/TankyokuTen.h"
#include "road/TyokusenTen.h"

void elementPoint(const KitenYouso& base, double dL, double& X, double& Y, double& Tp)
{
    // A kind outside the three cases matches nothing, and X, Y and Tp are left as they came in.
    switch (base.kind) {
    case Youso::Tyokusen:
        TyokusenTen(base.X, base.Y, base.T, dL, X, Y, Tp);
        return;
    case Youso::Tankyoku:
        TankyokuTen(base.R, base.X, base.Y, base.T, dL, X, Y, Tp);
        return;
    case Youso::Kurosoido:
        // The turning side is the sign of the signed parameter, and the signed chord lets dL run
        // back through the KA.
        KurosoidoTen(base.R, checked::sgn(base.R), base.X, base.Y, base.T, dL, Chord::Signed, X, Y, Tp);
        return;
    }
}
