#pragma once
// A direction angle (degrees) brought into 0 <= T < 360 by one turn: 360 is
// added to a negative angle and subtracted from one of 360 or more. Corrections
// and reversals move a direction by less than a turn; an angle further out
// stays outside the range.
double directionAngle(double degrees);
