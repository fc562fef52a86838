#pragma once

enum class GeodeticLatitude {
    Found,
    // Coordinates too large (some 1e38 m off both the axis and the equator) for the latitude to be worked out
    // in doubles; the screen says "地心直交座標から緯度が求まりませんでした。".
    NotFound,
};

// Geocentric X, Y, Z (metres, GRS80; Z towards the north pole) to latitude B (degrees, -90..90, north
// positive), longitude L (degrees, -180..180, east positive; off the axis its sign bit is set exactly when
// Y < 0, so a point a hair west of 180° may give -180) and ellipsoidal height H (metres). Vermeille's closed
// form: exact to round-off at every point off the polar axis, the earth's interior included, with no
// iteration. A point within 1e-10 m of the axis is at the pole on the side of Z (B = ±90, L = 0,
// H = |Z| - b); the centre itself gives B = L = H = 0. Nothing is written when the latitude is not found.
[[nodiscard]] GeodeticLatitude geodeticFromGeocentric(double X, double Y, double Z, double& B, double& L,
                                                      double& H);
