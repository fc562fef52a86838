#pragma once
#include "geodesy/meridian_arc.h"

#include <cstdint>

// The plane rectangular projection of one zone (the series of sub_BL_XY and sub_XY_BL), with what does not
// depend on the point worked out once: the zone's origin and central scale, the meridian arc to the origin and
// the arc's coefficients. A point costs two sine/cosine pairs each way; the digits are those of the series term
// by term (within 1e-9 m and 1e-12°: only the order of rounding differs).
class PlaneProjection {
public:
    // The projection of zone, any number (sub_Genten's rules; 0 projects nothing). Zones 1 to 19 are made once
    // and copied.
    static PlaneProjection ofZone(int16_t zone);

    // Latitude B, longitude L (decimal degrees, east positive) to X north, Y east (metres, m0 included), the
    // convergence gamma (degrees, true north's direction angle: < 0 east of the meridian, -0 on it) and the point
    // scale m. Zone 0 gives 0, 0, 0 and 1. A result beyond the double range raises overflow (6).
    void toPlane(double B, double L, double& X, double& Y, double& gamma, double& m) const;

    // X, Y (metres from the origin, m0 included) to B, L, gamma (degrees; -0 for Y = 0) and m. Zone 0 gives 0,
    // 0, 0 and 1. A northing whose arc from the equator passes 6e8 m (no footpoint latitude) raises overflow (6),
    // a footpoint at a pole division by zero (11).
    void toGeodetic(double X, double Y, double& B, double& L, double& gamma, double& m) const;

    // The footpoint latitude (decimal degrees, not clamped) of northing X (metres from the origin, m0 not
    // removed), as sub_SigoIdo: X = 0 gives the origin latitude exactly; overflow (6) as in toGeodetic.
    double footpoint(double X) const;

private:
    explicit PlaneProjection(int16_t zone);

    // The footpoint in radians, with its sine and cosine.
    MeridianArc::Latitude footpointLatitude(double X) const;
    // The point scale factor m0·[1 + Y²/(2·M·N·m0²) + Y⁴/(24·M²·N²·m0⁴)], M and N at the point's latitude,
    // whose W = √(1 − e²·sin²φ) is given.
    double scale(double W, double Y) const;

    bool projected_;
    double phi0_, lambda0_, m0_; // origin (degrees) and central scale
    double S0_;                  // meridian arc to the origin latitude (metres)
    double mu0_, guess0_;        // its rectifying latitude, and the footpoint's guess for it (radians)
    double scale2_, scale4_;     // the scale factor's 1/(2·M·N·m0²) and 1/(24·M²·N²·m0⁴), times W⁴ and W⁸
};
