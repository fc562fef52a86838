#pragma once
// The clothoid worked out for the tests independently of the program: the
// integrals x = ∫₀ᴸ cos(t²/2A²) dt and y = ∫₀ᴸ sin(t²/2A²) dt by Gauss-Legendre
// quadrature in long double (16 nodes found by Newton's method on the Legendre
// polynomial, on panels over which the angle advances by at most a quarter of
// a radian), good to 10⁻¹⁷ of L for tangent angles up to a few thousand
// radians.

struct ExactPoint {
    long double X, Y, T; // metres, metres, degrees (not brought into 0-360)
};

// The local coordinates of the point at the signed length L (metres) from the
// KA of a clothoid of parameter A (metres): odd in L.
void exactClothoid(double A, double L, long double& x, long double& y);

// The point at the signed length L along a clothoid of parameter A turning to
// the side s (+1 right, -1 left) from its KA (X0, Y0) with the tangent
// direction T (degrees): the clothoid through the KA, continued backwards
// for a negative L.
ExactPoint exactClothoidPoint(double A, int s, double X0, double Y0, double T, double L);

// The same for a circular arc of signed radius R (positive turns right) from
// its BC: the centre and the turned radius.
ExactPoint exactArcPoint(double R, double X0, double Y0, double T, double L);
