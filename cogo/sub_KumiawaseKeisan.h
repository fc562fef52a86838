#pragma once
#include <cstdint>

// One solution of the resection: the new point P from the triangle of the station Ka (Xa, Ya), the other
// known point Kb and P. T: the direction angle from Ka to Kb (degrees); D: the distance Ka-Kb; Sa, Sb: the
// distances P-Ka and P-Kb (metres); angleP: the angle observed at P from Ka clockwise to Kb (degrees, 0 to
// 360); sign: +1 when P lies to the right of the line Ka -> Kb (seen from P, Ka then Kb clockwise), -1 to its
// left. An angle at P above 180 means that P lies on the other side: the triangle's angle at P is then
// 360 - angleP and the sign is turned.
// The angles at Ka and Kb come from the three sides by the law of cosines (sub_ArcCos, so sides that miss a
// triangle count as angles of 0 or 180); a third of the misclosure of the whole triangle (the two angles and
// the angle at P against 180) is taken off the angle at Ka. Outputs X = Xa + Sa cos(t), Y = Ya + Sa sin(t),
// t = T +/- the adjusted angle, rounded to 3 decimals (sub_Marume). A zero distance raises division by zero
// (11), or overflow (6) where 0/0; coordinates of 2^31 or more overflow (6).
void sub_KumiawaseKeisan(double Xa, double Ya, double T, double D, double Sa, double Sb, double angleP,
                         int16_t sign, double& X, double& Y);
