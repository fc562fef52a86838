#pragma once

// The unit vector (dX, dY) = (cos T, sin T) of a direction angle T (degrees
// clockwise from +X, any value). At exactly 90 and 270 it is (0, 1) and
// (0, -1), so that a line along the Y axis keeps its X to the last digit.
void unitDirection(double T, double& dX, double& dY);
