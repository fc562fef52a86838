#pragma once
// The planned height of a road profile near one intersection point (IP) of two
// grades joined by a symmetric parabolic vertical curve centred on the IP.
// Grades are signed percentages, positive rising in the direction of
// increasing chainage; chainages, heights and lengths are metres.

// A point of the profile at a chainage.
struct JyudanPoint {
    double G = 0.0;       // height on the grade line
    double Y = 0.0;       // offset of the curve below the grade line (negative in a sag)
    double H = 0.0;       // planned height, G - Y
    bool onCurve = false; // within half the curve length of the IP, its ends included
};

// The point at chainage TD on the grades i1 (before the IP) and i2 (after it)
// through the IP at chainage TD0 and height FH0, with the curve length VCL.
// Off the curve Y is 0 and H = G. Values beyond the double range raise
// overflow.
void JyudanKeisan(double i1, double TD0, double FH0, double i2, double VCL, double TD, JyudanPoint& point);

// The radius of the vertical curve, |VCL x 100 / (i1 - i2)| (metres). Equal
// grades raise division by zero, or overflow when VCL is 0 too.
void JyudanVCR(double i1, double i2, double VCL, double& R);
