#pragma once

// The back-sight of the next leg of a continuous traverse: the reverse of the
// last forward direction T (decimal degrees), T + 180 less one turn when 360 or
// more (so 200 gives 20, 90 gives 270).
void sub_OpenTrvBackSight(double T, double& BackT);
