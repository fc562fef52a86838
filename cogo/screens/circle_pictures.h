#pragma once
// The pictures of the circle kinds of the intersection catalogue, which
// IntersectionDiagram draws: 6 a circle and a line, 7 the tangents from a
// point, 8 two circles, 9 the common tangents of two circles.

class Picture;

// The circle M, R cut by the line through points 1 and 2, or through point 1
// with its direction angle T, at P1 (the larger X) and P2.
void circleAndLine(Picture& d, bool byDirection);

// The tangents from the point "任意点" to the circle M, R: the directions T1
// and T2, the length S and the points of contact P1 (anticlockwise of the
// direction towards the centre) and P2.
void tangentsFromAPoint(Picture& d);

// Circles M1, R1 and M2, R2 crossing at 1 (anticlockwise of the direction from
// M1 to M2) and 2.
void circleAndCircle(Picture& d);

// The common tangents of circles M1, R1 and M2, R2 with their eight points of
// contact, numbered as the list numbers them.
void commonTangentsOfTwoCircles(Picture& d);
