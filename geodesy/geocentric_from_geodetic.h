#pragma once

// Latitude B, longitude L (decimal degrees, north and east positive) and ellipsoidal height H (metres) on GRS80
// to geocentric X (towards 0°/0°), Y (towards 90° east) and Z (towards the north pole), metres. South and west
// are negative B and L: Z and Y change sign, nothing else. Results beyond the double range raise overflow.
void geocentricFromGeodetic(double B, double L, double H, double& X, double& Y, double& Z);
