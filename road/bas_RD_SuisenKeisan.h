#pragma once
// The foot of the perpendicular from a point to a centreline element.

#include "road/KitenYouso.h"

// The foot of the perpendicular from the arbitrary point (Xp, Yp) (metres) to
// the element of base. Outputs: found, false when the element has no unique
// foot for the point (then the others are left as they are); TD, the chainage
// of the foot (metres); X, Y, the foot (metres); Tp, the tangent direction
// there (degrees: a straight keeps its T as typed, a curve gives
// 0 <= Tp < 360); w, the offset of the point (metres; positive to the right
// looking ahead, negative to the left).
//
// - Straight: the projection onto the line, in any direction T.
// - Circular curve: the foot on the radius through the point; its chainage
//   runs from 90° behind the BC to 270° ahead of it, round the circle. A zero
//   radius, or a point at the centre, has no unique foot.
// - Clothoid (signed parameter A): a safeguarded Newton search from the KA
//   along the clothoid continued through it (KurosoidoTen, signed chord) for
//   the nearest foot it reaches with the tangent turned at most 90° either
//   side of the KA; none there, or none settled in 100 steps, is no foot.
//   A = 0 raises division by zero, as its series does away from the KA,
//   unless the KA itself is the foot.
//
// Values beyond the double range raise overflow.
void SuisenKeisan(const KitenYouso& base, double Xp, double Yp, bool& found, double& TD, double& X, double& Y,
                  double& Tp, double& w);
