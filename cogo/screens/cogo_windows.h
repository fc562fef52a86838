#pragma once

// Registers how each plane coordinate window is made.
void addCogoWindows();
