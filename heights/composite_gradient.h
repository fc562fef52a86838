#pragma once
// The composite gradient of two slope faces whose toe lines meet at the
// horizontal angle theta: the gradient gamma of the line where the faces meet
// and the horizontal angles alpha and beta between that line and the two toe
// lines (alpha + beta + theta = 360 degrees).
//
// Gradients are given as angles of slope (degrees) or in the split-gradient
// notation, the horizontal run per unit rise (1.5 is 1割 5分: 1.5 m across
// for 1 m up). A slope of 45 degrees and the split gradient 1 are the same.

#include <cstdint>

enum class GradientUnit : int16_t {
    Angle = 1, // gradients and gamma are angles of slope, degrees
    Split = 2, // gradients and gamma are runs per unit rise
};

struct CompositeGradient {
    double alpha = 0.0; // degrees
    double beta = 0.0;  // degrees
    double gamma = 0.0; // an angle of slope (degrees) or a run per unit rise, as the unit
};

// theta in degrees; the gradients i1 and i2 are taken as their magnitudes.
// Toe lines in one line (theta a multiple of 180 degrees) raise division by
// zero, as does a slope angle of 0; faces that meet in no line (two runs of 0)
// raise overflow (0 / 0); values beyond the double range overflow.
void compositeGradient(double theta, double i1, double i2, GradientUnit unit, CompositeGradient& result);
