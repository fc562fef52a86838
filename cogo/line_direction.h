#pragma once

// The direction angle (degrees, 0 <= T < 360) of the line from (Xfrom, Yfrom)
// towards (Xto, Yto), by sub_Gyaku. Returns false when the points coincide
// (|dX| + |dY| below 1e-13): they define no line, and T is then 0.
bool lineDirection(double Xfrom, double Yfrom, double Xto, double Yto, double& T);
