#!/usr/bin/env python3
"""Reference values of the intersection tables in intersections_test.cpp.

An independent method: each line as an implicit equation a*X + b*Y = c (its
normal form), two lines met by Cramer's rule, the perpendicular foot by
projection, the parallels by moving the constant c of each leg's equation;
40 digits with mpmath. Directions go through the program's stored
57.2957795130823 degrees per radian, as the screens' angles do.
Run: python3 tests/cogo/intersection_reference.py
"""
from mpmath import mp, mpf, cos, sin, sqrt, nstr

mp.dps = 40
DEG_PER_RAD = mpf("57.2957795130823")


def num(v):
    # The double the program holds for a typed number.
    return mpf(float(v))


def line_by_direction(X, Y, T):
    a = num(T) / DEG_PER_RAD
    # Direction (cos, sin); normal (-sin, cos).
    return -sin(a), cos(a), -sin(a) * num(X) + cos(a) * num(Y)


def line_by_points(X1, Y1, X2, Y2):
    dX, dY = num(X2) - num(X1), num(Y2) - num(Y1)
    return -dY, dX, -dY * num(X1) + dX * num(Y1)


def meet(l1, l2):
    (a1, b1, c1), (a2, b2, c2) = l1, l2
    det = a1 * b2 - a2 * b1
    return (c1 * b2 - c2 * b1) / det, (a1 * c2 - a2 * c1) / det


def foot(X1, Y1, X2, Y2, X3, Y3):
    dX, dY = num(X2) - num(X1), num(Y2) - num(Y1)
    k = ((num(X3) - num(X1)) * dX + (num(Y3) - num(Y1)) * dY) / (dX * dX + dY * dY)
    return num(X1) + k * dX, num(Y1) + k * dY


def parallel(X1, Y1, X2, Y2, W):
    # With X north and Y east the normal (a, b) = (-dY, dX) points to the right
    # of travel (direction + 90 degrees): the parallel at W has c + W |(a, b)|.
    a, b, c = line_by_points(X1, Y1, X2, Y2)
    return a, b, c + num(W) * sqrt(a * a + b * b)


def show(name, p):
    print(f"{name}: {nstr(p[0], 17)}, {nstr(p[1], 17)}")


show("kind 1 zone", meet(line_by_direction(-34567.123, 12345.678, 47.25),
                         line_by_direction(-34000.456, 12800.789, 200.5)))
show("kind 2 zone", meet(line_by_points(-34567.123, 12345.678, -34012.345, 12987.654),
                         line_by_direction(-34400.111, 12900.222, 95.125)))
show("kind 3 zone", foot(-34567.123, 12345.678, -34012.345, 12987.654, -34400.111, 12900.222))
show("kind 5 zone", meet(line_by_points(-34567.123, 12345.678, -34012.345, 12987.654),
                         line_by_points(-34400.111, 12900.222, -34300.999, 12500.333)))
show("kind 4 zone", meet(parallel(-34567.123, 12345.678, -34012.345, 12987.654, 2.5),
                         parallel(-34012.345, 12987.654, -33800.5, 12700.25, -3.75)))
show("kind 4 corner", meet(parallel(0, 0, 100, 0, 10), parallel(100, 0, 100, 100, 10)))
