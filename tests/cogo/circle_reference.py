#!/usr/bin/env python3
"""Reference values of the circle tables in circles_test.cpp and of the zone
cases of the circle screens' tests.

Independent methods, 40 digits with mpmath:
- a line and a circle: the line's parametric equation put into the circle's,
  a quadratic in the parameter;
- two circles: the radical line (the difference of the two equations) cut
  with the first circle, as above;
- tangents from a point: the circle cut with the circle on the diameter from
  the point to the centre (Thales), as above;
- common tangents: the tangents from the centres of similitude, where the
  outer and the crossing tangents meet the line of centres; equal radii give
  the outer points square to the line of centres.
Points are named by the side of the line of centres (or of the direction
towards the centre) they lie on: anticlockwise (direction - 90 degrees) or
clockwise. Directions go through the program's stored 57.2957795130823
degrees per radian.
Run: python3 tests/cogo/circle_reference.py
"""
from mpmath import mp, mpf, sqrt, atan2, nstr

mp.dps = 40
DEG_PER_RAD = mpf("57.2957795130823")


def num(v):
    # The double the program holds for a typed number.
    return mpf(float(v))


def pt(X, Y):
    return (num(X), num(Y))


def line_circle(A, d, M, R):
    # |A + t d - M|^2 = R^2: a t^2 + 2 b t + c = 0.
    e = (A[0] - M[0], A[1] - M[1])
    a = d[0] ** 2 + d[1] ** 2
    b = e[0] * d[0] + e[1] * d[1]
    c = e[0] ** 2 + e[1] ** 2 - R ** 2
    disc = b * b - a * c
    if disc < 0:
        return []
    return [(A[0] + t * d[0], A[1] + t * d[1]) for t in ((-b + sqrt(disc)) / a, (-b - sqrt(disc)) / a)]


def circle_circle(M1, R1, M2, R2):
    # Radical line: 2 (M2 - M1) . P = R1^2 - R2^2 + |M2|^2 - |M1|^2.
    nx, ny = 2 * (M2[0] - M1[0]), 2 * (M2[1] - M1[1])
    k = R1 ** 2 - R2 ** 2 + M2[0] ** 2 + M2[1] ** 2 - M1[0] ** 2 - M1[1] ** 2
    # A point of the radical line and its direction.
    if abs(nx) > abs(ny):
        A = (k / nx, mpf(0))
    else:
        A = (mpf(0), k / ny)
    return line_circle(A, (-ny, nx), M1, R1)


def tangents_from(P, M, R):
    mid = ((P[0] + M[0]) / 2, (P[1] + M[1]) / 2)
    half = sqrt((M[0] - P[0]) ** 2 + (M[1] - P[1]) ** 2) / 2
    return circle_circle(M, R, mid, half)


def anticlockwise_side(base, towards, p):
    # With X north and Y east, direction - 90 degrees is (uY, -uX).
    u = (towards[0] - base[0], towards[1] - base[1])
    return (p[0] - base[0]) * u[1] - (p[1] - base[1]) * u[0] > 0


def by_side(base, towards, points):
    a = [p for p in points if anticlockwise_side(base, towards, p)]
    c = [p for p in points if not anticlockwise_side(base, towards, p)]
    return a[0], c[0]


def direction(P, Q):
    t = atan2(Q[1] - P[1], Q[0] - P[0]) * DEG_PER_RAD
    return t + 360 if t < 0 else t


def dms(t):
    d = int(t)
    m = int((t - d) * 60)
    return f"{d} {m} {nstr((t - d - mpf(m) / 60) * 3600, 12)}"


def show(name, p):
    print(f"  {name}: {nstr(p[0], 20)}, {nstr(p[1], 20)}")


def circle_and_line_by_points(M, R, A, B):
    print("circle and line", M, R, A, B)
    M, A, B, R = pt(*M), pt(*A), pt(*B), abs(num(R))
    for i, p in enumerate(sorted(line_circle(A, (B[0] - A[0], B[1] - A[1]), M, R), key=lambda p: -p[0]), 1):
        show(f"P{i}", p)


def circle_and_line_by_direction(M, R, A, T):
    print("circle and line by direction", M, R, A, T)
    M, A, R = pt(*M), pt(*A), abs(num(R))
    a = num(T) / DEG_PER_RAD
    d = (mp.cos(a), mp.sin(a))
    for i, p in enumerate(sorted(line_circle(A, d, M, R), key=lambda p: -p[0]), 1):
        show(f"P{i}", p)


def tangents(M, R, P):
    print("tangents", M, R, P)
    M, P, R = pt(*M), pt(*P), abs(num(R))
    p1, p2 = by_side(P, M, tangents_from(P, M, R))
    show("P1", p1)
    show("P2", p2)
    print(f"  T1 {dms(direction(P, p1))}  T2 {dms(direction(P, p2))}")
    print(f"  S {nstr(sqrt((p1[0] - P[0]) ** 2 + (p1[1] - P[1]) ** 2), 20)}")


def two_circles(M1, R1, M2, R2):
    print("circle and circle", M1, R1, M2, R2)
    M1, M2, R1, R2 = pt(*M1), pt(*M2), abs(num(R1)), abs(num(R2))
    p1, p2 = by_side(M1, M2, circle_circle(M1, R1, M2, R2))
    show("P1", p1)
    show("P2", p2)


def common_tangents(M1, R1, M2, R2):
    print("common tangents", M1, R1, M2, R2)
    M1, M2, R1, R2 = pt(*M1), pt(*M2), abs(num(R1)), abs(num(R2))
    D = sqrt((M2[0] - M1[0]) ** 2 + (M2[1] - M1[1]) ** 2)
    points = {}
    if R1 == R2:
        # Outer points square to the line of centres, on either side.
        n = ((M2[1] - M1[1]) / D, -(M2[0] - M1[0]) / D)
        points[1], points[2] = (M1[0] + R1 * n[0], M1[1] + R1 * n[1]), (M1[0] - R1 * n[0], M1[1] - R1 * n[1])
        points[3], points[4] = (M2[0] + R2 * n[0], M2[1] + R2 * n[1]), (M2[0] - R2 * n[0], M2[1] - R2 * n[1])
    else:
        E = ((R1 * M2[0] - R2 * M1[0]) / (R1 - R2), (R1 * M2[1] - R2 * M1[1]) / (R1 - R2))
        points[1], points[2] = by_side(M1, M2, tangents_from(E, M1, R1))
        points[3], points[4] = by_side(M1, M2, tangents_from(E, M2, R2))
    if D > R1 + R2:
        I = ((R1 * M2[0] + R2 * M1[0]) / (R1 + R2), (R1 * M2[1] + R2 * M1[1]) / (R1 + R2))
        points[5], points[6] = by_side(M1, M2, tangents_from(I, M1, R1))
        points[7], points[8] = by_side(M1, M2, tangents_from(I, M2, R2))
    for k in sorted(points):
        show(str(k), points[k])


# The cases of the numeric tests and the zone cases of the screens.
circle_and_line_by_points((-35100, 21400), 75.5, (-35150, 21350), (-35020.123, 21460.456))
circle_and_line_by_points((-35100, 21400), 75.5, (-35150, 21350), (-35149.999999999, 21450))
circle_and_line_by_direction((-35100, 21400), 75.5, (-35150, 21350), 90)
circle_and_line_by_direction((-35100, 21400), 75.5, (-35150, 21350), 33.2575)
tangents((-35100, 21400), 75.5, (-35321.456, 21187.123))
two_circles((-35100, 21400), 75.5, (-35020.123, 21460.456), 60.25)
common_tangents((-35100, 21400), 75.5, (-34850.789, 21612.345), 40.125)
common_tangents((-35100, 21400), 75.5, (-35020.123, 21460.456), 60.25)
common_tangents((0, 0), 2, (10, 0), 1)
common_tangents((0, 0), 1, (0, 10), 1)
common_tangents((0, 0), 4, (0, 10), 6)
common_tangents((-35083.112, 21391.079), 2.002, (-35080.109, 21395.083), 3.003)
common_tangents((0, 0), 2, (3.001, 0), 1)
