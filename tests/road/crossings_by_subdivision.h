#pragma once
// The crossings of two curves found independently of the program: both curves
// are halved again and again, and the pairs of pieces that may meet are kept,
// down to pieces shorter than a nanometre. Two pieces may meet when their
// chords come closer than the furthest the curves can stray from them, so no
// crossing is lost. Points come from exact_clothoid.h (long double).

#include "exact_clothoid.h"

#include <functional>
#include <vector>

struct ExactCurve {
    // The point at the parameter p (metres along the curve).
    std::function<ExactPoint(long double p)> at;
    long double from, to;   // the parameter's range (metres)
    long double curvature;  // the largest curvature along it (1/metre)
};

ExactCurve exactClothoidCurve(double A, int s, double X0, double Y0, double T, double length);
ExactCurve exactCircle(double MX, double MY, double MR);
// The line through P1 and P2, as far as reach metres from P1 either way.
ExactCurve exactLine(double X1, double Y1, double X2, double Y2, double reach);

struct ExactCrossing {
    long double p1, p2; // the parameters on the two curves
    ExactPoint on1, on2;
};

// The crossings of a and b, each once, in the order of a's parameter.
std::vector<ExactCrossing> crossingsBySubdivision(const ExactCurve& a, const ExactCurve& b);
