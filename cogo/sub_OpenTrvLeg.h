#pragma once

// One leg of the open traverse. Inputs: the station (KX, KY) (metres), the
// back-sight direction BackT and the included angle A measured clockwise from
// the back-sight (decimal degrees; a screen converts its d.mmss fields with
// dmmssToDegrees), the horizontal distance S (metres). Outputs: T = BackT + A,
// less one turn when 360 or more (a negative sum stays negative), and the new
// point (X, Y) = (KX + S cos T, KY + S sin T) rounded to 3 decimals
// (sub_Marume). A coordinate beyond the double range, or of 2^31 or more in
// magnitude (the rounding), raises overflow; the outputs are then unchanged.
void sub_OpenTrvLeg(double KX, double KY, double BackT, double A, double S, double& T, double& X, double& Y);
