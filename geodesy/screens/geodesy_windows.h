#pragma once

// Registers how each geodetic window is made.
void addGeodesyWindows();
