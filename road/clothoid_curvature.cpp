/*
 * Signed radius and curvature of a clothoid from A² and the length, by checked division.
 */
#include "road/clothoid_curvature.h"

#include "core/checked_math.h"

#include <cmath>

double clothoidRadius(double A, int s, double dL) { return s * std::fabs(checked::div(std::pow(A, 2.0), dL)); }

double clothoidCurvature(double A, int s, double L) { return checked::div(s * L, A * A); }
