#pragma once
// The base point of one element of the centre line, as the centreline screens
// take it ("基点の要素", "ＢＣの要素", "ＫＡの要素"): the BP or any point of a
// straight, the BC of a circular curve, the KA of a clothoid.

#include <cstdint>

// The kind of an element, as the centreline sub-menus number it (KeisanSyurui).
enum class Youso : int16_t { Tyokusen = 1, Tankyoku = 2, Kurosoido = 3 };

struct KitenYouso {
    Youso kind = Youso::Tyokusen;
    double R = 0.0;  // signed radius (circular curve) or signed parameter A (clothoid), metres; + turns right
    double TD = 0.0; // chainage, metres
    double X = 0.0;  // metres
    double Y = 0.0;  // metres
    double T = 0.0;  // tangent direction, decimal degrees
};

// The point at the signed distance dL (metres) from the base point along its
// element: TyokusenTen, TankyokuTen, or KurosoidoTen in the signed chord mode
// turning by the sign of A. Outputs X, Y (metres) and the tangent direction
// Tp (degrees; a straight keeps T as it is, a curve gives 0 <= Tp < 360). The
// run-time errors of those rules.
void elementPoint(const KitenYouso& base, double dL, double& X, double& Y, double& Tp);
