#include "heights/curvature_refraction.h"

#include "core/checked_math.h"

// Works out D^2 x 0.867 / 2 / 6370000; for D = 1000 m this is about 0.068 m.
double curvatureRefraction(double D) { return checked::finite(D * D * 0.867 / 2.0 / 6370000.0); }
