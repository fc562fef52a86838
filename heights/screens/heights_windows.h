#pragma once

// Registers how each height and levelling window is made.
void addHeightsWindows();
