#pragma once

// The point at distance S (metres) in direction T (degrees, clockwise from +X) from (X0, Y0):
// (X0 + S cos T, Y0 + S sin T), each rounded to 3 decimals (sub_Marume). A coordinate beyond the double range,
// or of 2^31 or more in magnitude (the rounding), raises overflow; the outputs are then unchanged.
void pointSetOut(double X0, double Y0, double T, double S, double& X, double& Y);
