#pragma once
#include <cstdint>

// The six parts of a plane triangle and its area: the angles A, B, C (degrees) at the vertices opposite the
// sides a, b, c (metres), and the area (square metres).
struct TriangleParts {
    double A = 0.0, B = 0.0, C = 0.0;
    double a = 0.0, b = 0.0, c = 0.0;
    double area = 0.0;
};

// The triangle solved from three of its parts, by kind: 1 the sides a = v1, b = v2, c = v3 (law of cosines);
// 2 the sides a = v1 and c = v3 with the angle B = v2 between them; 3 the side a = v1 with the angles B = v2
// and C = v3 at its ends (law of sines). Angles in degrees. The area by Heron's formula from the three sides,
// its factors taken in Kahan's order so that no valid triangle gives the square root of a negative product.
// Returns false when no such triangle exists: a negative side; in kind 1 a side longer than the other two
// together; in kinds 2 and 3 an angle of 0 or less or 180 or more (within 1e-9 degrees), and in kind 3
// B + C above 180. Three sides
// that are flat within rounding (the longest equal to the sum of the others to 1e-12 of the perimeter) give
// exactly 180, 0 and 0 degrees and the area 0. A zero side raises division by zero (11), tested first, as
// does B + C = 180 in kind 3 (sin A = 0); results beyond the double range raise overflow (6).
bool solveTriangle(int16_t kind, double v1, double v2, double v3, TriangleParts& parts);
