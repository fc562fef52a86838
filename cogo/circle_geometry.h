#pragma once
// Circles on the plane: where a straight line or a second circle cuts a circle,
// the tangents from a point to a circle, and the common tangents of two circles
// (metres, X north and Y east; direction angles in degrees clockwise from +X).
// Points are found along unit vectors (of the line, or of the line of centres)
// and their normals, never through slopes, so that lines along either axis keep
// every digit.
//
// Touching is decided with one tolerance: 1e-12 of the size of the figure, the
// largest magnitude among its coordinates and radii. Figures typed to the
// millimetre that touch exactly are then found touching whatever the rounding
// of the arithmetic, and figures a millimetre apart never are. Radii are used
// as their absolute values. Values so large that a difference, a length or a
// point leaves the double range raise overflow (6).

#include <array>
#include <cstdint>
#include <initializer_list>

struct PlanePoint {
    double X = 0.0;
    double Y = 0.0;
};

// The tolerance of touching for a figure made of the values given (its
// coordinates and radii): 1e-12 of the largest magnitude among them.
double tangencyTolerance(std::initializer_list<double> values);

// The points P1 and P2 where a straight line cuts the circle of centre
// (Xc, Yc) and radius R: the line through (Xa, Ya) and (Xb, Yb), or through
// (Xa, Ya) with direction angle T. P1 has the larger X; on a line of constant X
// (Xb - Xa, or the cosine of T, below 1e-10) the smaller Y. A line that touches the
// circle gives P1 = P2, the point of contact. meet is false, with both points
// (0, 0), when the line misses the circle, and when the two points of the line
// coincide (|dX| + |dY| below 1e-13): they define no line.
void circleLineByPoints(double Xc, double Yc, double R, double Xa, double Ya, double Xb, double Yb, PlanePoint& P1,
                        PlanePoint& P2, bool& meet);
void circleLineByDirection(double Xc, double Yc, double R, double Xa, double Ya, double T, PlanePoint& P1,
                           PlanePoint& P2, bool& meet);

// The two tangents from the point (Xp, Yp) to the circle of centre (Xc, Yc) and
// radius R: the points of contact P1 and P2, the direction angles T1 and T2 from
// the point towards them (0 <= T < 360) and the tangent length S. P1 lies on
// the side reached by turning anticlockwise from the direction towards the
// centre, P2 on the clockwise side. meet is false, with every output 0, for a
// point inside the circle or on it (within the tolerance).
void tangentsFromPoint(double Xc, double Yc, double R, double Xp, double Yp, PlanePoint& P1, PlanePoint& P2,
                       double& T1, double& T2, double& S, bool& meet);

// The points P1 and P2 where the circles of centres (X1, Y1) and (X2, Y2) and
// radii R1 and R2 cross: P1 on the side reached by turning anticlockwise from
// the direction from centre 1 to centre 2, P2 on the clockwise side. Circles
// that touch, from outside or inside, give P1 = P2, the point of contact. meet
// is false, with both points (0, 0), for circles apart, one inside the other,
// and concentric circles (equal ones too: they have no crossing points).
void circleCircle(double X1, double Y1, double R1, double X2, double Y2, double R2, PlanePoint& P1, PlanePoint& P2,
                  bool& meet);

// The points of contact of the common tangents of circles 1 and 2 (centres and
// radii as above), numbered 1-8 as the screen's diagram numbers them. With T0
// the direction from centre 1 to centre 2, D the distance between the centres,
// phi = arcsin((R1 - R2) / D) and psi = arcsin((R1 + R2) / D), the directions
// of the points from their centres are:
//   outer tangents:    1 (circle 1) and 3 (circle 2) at T0 - 90 + phi,
//                      2 (circle 1) and 4 (circle 2) at T0 + 90 - phi;
//   crossing tangents: 5 (circle 1) at T0 - 90 + psi with 8 (circle 2) at T0 + 90 + psi,
//                      6 (circle 1) at T0 + 90 - psi with 7 (circle 2) at T0 - 90 - psi.
// n is 8 for circles apart, 4 (the outer tangents) for circles that cross or
// touch from outside, and 0 for one circle inside the other, touching inside,
// or concentric: they have no common tangent. Points beyond n are (0, 0).
void commonTangents(double X1, double Y1, double R1, double X2, double Y2, double R2,
                    std::array<PlanePoint, 8>& points, int16_t& n);
