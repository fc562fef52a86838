#pragma once

// Registers how each centreline window is made.
void addRoadWindows();
